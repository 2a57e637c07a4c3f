#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

class Transform;
class TextureAtlas;

enum class MeshKind : uint8_t { Quad, Cube };
// The shader programs of the backends; materials map onto all but Text and Ui.
enum class Program : uint8_t { Unlit, Lit, HeatBlend, Text, Ui, MetaballSplat, MetaballSurface, Count };

// One instance as the graphics side reads it: an affine model matrix (three rows), the main and
// a second colour (8 bits a channel), the texture rect and four program values
// (x: "_Factor" or fill amount, y: the UI element kind, z/w: element data).
struct InstanceData {
    float model[12];
    uint8_t color[4];
    uint8_t color2[4];
    uint16_t uv[4];  // u0, v0, u1, v1 normalised to 0..65535
    float params[4];

    void SetModel(const glm::mat4& m);
    void SetColor(Color c);
    void SetColor2(Color c);
    void SetUv(Rect uvRect);
    void SetParams(float x, float y = 0.0f, float z = 0.0f, float w = 0.0f);
};
static_assert(sizeof(InstanceData) == 80, "the backends' vertex layout expects 80-byte instances");

Program ProgramFor(ShaderKind shader);

struct BatchKey {
    const Texture2D* texture = nullptr;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    MeshKind mesh = MeshKind::Quad;
    Program program = Program::Unlit;
    BlendMode blend = BlendMode::Alpha;

    bool operator==(const BatchKey&) const = default;
};

struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const;
};

// Instances that draw with one call.
struct Batch {
    BatchKey key;
    std::shared_ptr<Texture2D> texture;
    std::vector<InstanceData> instances;
    double depthSum = 0.0;  // distance along the view, for ordering transparent batches
    bool opaque() const { return key.blend == BlendMode::Opaque; }
};

// Whether `next`, drawn right after `batch`, can join its draw call (same texture and state).
bool SharesDrawCall(const Batch& batch, const Batch& next);

// The instances one renderer added, kept to be added again as they are while nothing they
// follow from changes (see Renderer::Gather).
struct KeptInstances {
    uint64_t transformStamp = 0;
    uint64_t materialStamp = 0;
    uint32_t look = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    bool valid = false;  // false: never kept, or its instances went to more than one batch
    BatchKey key;
    std::shared_ptr<Texture2D> texture;
    std::vector<InstanceData> instances;
};

struct CameraView {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

// What one camera draws this frame. Renderers add instances; instances sharing a key join one
// batch whatever their order, so draw calls follow the number of distinct keys, not of objects.
class RenderQueue {
public:
    void Begin(const CameraView& view);
    const CameraView& view() const { return _view; }

    // A slot for one instance; `texture` must outlive the frame (it is held by the batch).
    InstanceData& Add(const BatchKey& key, const std::shared_ptr<Texture2D>& texture, glm::vec3 worldPosition);
    // Adds instances kept from an earlier frame, in the batch they went to then.
    void AddKept(const KeptInstances& kept);
    // What is added between the two calls is copied into `kept` (marked invalid when it went to
    // more than one batch).
    void BeginKeeping();
    void EndKeeping(KeptInstances& kept);

    // World matrix of a transform, with the parents' matrices computed once per frame.
    glm::mat4 WorldMatrix(const Transform& transform);

    // Batches whose texture has a place in `atlas` draw from its page (texture rects moved there).
    void UseAtlas(TextureAtlas& atlas);
    // Non-empty batches in draw order: opaque first, then transparent by sorting layer, order,
    // then far to near.
    std::vector<const Batch*> Sorted() const;
    size_t instanceCount() const;

private:
    Batch& Find(const BatchKey& key, const std::shared_ptr<Texture2D>& texture);

    CameraView _view;
    std::vector<std::unique_ptr<Batch>> _batches;
    std::unordered_map<BatchKey, Batch*, BatchKeyHash> _index;
    std::unordered_map<const Transform*, glm::mat4> _parentMatrices;
    Batch* _lastBatch = nullptr;
    bool _keeping = false;
    bool _keptSplit = false;
    Batch* _keptBatch = nullptr;
    size_t _keptFirst = 0;
    const Transform* _lastParent = nullptr;
    glm::mat4 _lastParentMatrix{1.0f};
};
