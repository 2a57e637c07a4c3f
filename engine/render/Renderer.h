#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

// Something visible. A renderer is drawn while it is enabled and its object is active: it joins
// the render system's list when enabled and leaves it when disabled, so the frame never scans
// objects that draw nothing. Drawing order among transparent renderers: sorting layer, then
// `sortingOrder`, then far to near.
class Renderer;

// Where a renderer keeps its place in the list of renderers to draw.
struct RendererRegistryIndex {
    int32_t& operator()(Renderer& renderer) const;
};

class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingLayerID() const { return _sortingLayer; }
    void SetSortingLayerID(int value) { _sortingLayer = value; }
    void SetSortingLayerName(const std::string& name);
    int sortingOrder = 0;

    // The material shared with others; `material()` gives this renderer its own copy on first
    // use (later changes of the shared one no longer reach it), as per-object colours need.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material);

    virtual Bounds bounds() const = 0;
    // Adds this frame's instances for the camera of `queue`: those of an earlier frame when
    // nothing they follow from has changed since (a still board costs a copy, not a rebuild),
    // else collected afresh.
    void Gather(RenderQueue& queue);
    // Asks the memory for what Gather reads first (a hint; does nothing else).
    void Prefetch() const;
    // Adds this frame's instances for the camera of `queue`, computed afresh.
    virtual void Collect(RenderQueue& queue) = 0;

    void OnEnable() final;
    void OnDisable() final;

    // The renderers to draw, in the order they were enabled; entries may be null (removed).
    static const std::vector<Renderer*>& registered();
    static void CompactRegistry();
    // Compacts only once holes are at least half the list: what a frame that walks no renderers
    // (headless) does, so the list cannot grow without bound at a constant cost per removal.
    static void CompactRegistryIfSparse();

protected:
    // Whether what this renderer's instances follow from, besides its transform, material and
    // sorting (which are tracked here), is as at the last call; the call remembers it. Renderers
    // whose instances depend on more (the camera, a simulation) keep the default: collected
    // every frame.
    enum class Look { Unkept, Same, Changed };
    virtual Look CompareLook() { return Look::Unkept; }
    // For CompareLook: compares the look now with the one remembered, then remembers it.
    template <class LookState>
    static Look Remember(LookState& remembered, LookState now) {
        if (remembered == now) return Look::Same;
        remembered = std::move(now);
        return Look::Changed;
    }

    virtual const std::shared_ptr<Material>& defaultMaterial() const;
    BatchKey KeyFor(const Material& material, const Texture2D* texture, MeshKind mesh) const;

private:
    friend struct RendererRegistryIndex;
    std::shared_ptr<Material> _material;
    KeptInstances _kept;
    uint32_t _lookVersion = 0;
    int32_t _registryIndex = -1;
    int _sortingLayer = 0;
    bool _ownsMaterial = false;
};
