#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "drawit/ResourceObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class NormalizedColorData;
class Renderer;
class ResourceObject;
class SpriteRenderer;
class TextMesh;
struct DrawItGlyphs;

// A cargo area: a pad stocked with the voxels of one colour, taken from the top.
class Cargo : public Component {
public:
    struct Parts {
        Template<ResourceObject> voxelTemplate;
        TextMesh* colorNumber = nullptr;
        Transform* resourcesSpawnPoint = nullptr;
        // The pad's rim and shape wear the area's colour.
        Renderer* rim = nullptr;
        SpriteRenderer* glyphImage = nullptr;
        std::shared_ptr<const DrawItGlyphs> glyphs;
    };
    void SetParts(Parts parts);

    bool HasResources() const { return !_resources.empty(); }
    int ResourcesCount() const { return static_cast<int>(_resources.size()); }
    const std::shared_ptr<const NormalizedColorData>& GetNormalizedColorData() const { return _normalizedColorData; }

    void Initialize(std::shared_ptr<const NormalizedColorData> normalizedColorData, int count);
    // The newest voxel, taken out of the area; null when it is empty.
    ResourceObject* GetResource();
    // The place of voxel `index` under the spawn point: layers of columns × rows, stacked upwards.
    glm::vec3 ResourcePosition(int index) const;

private:
    Template<ResourceObject> _voxelTemplate;
    Ref<TextMesh> _colorNumber;
    Ref<Transform> _resourcesSpawnPoint;
    Ref<Renderer> _rim;
    Ref<SpriteRenderer> _glyphImage;
    std::shared_ptr<const DrawItGlyphs> _glyphs;
    int _rows = 2;
    int _columns = 3;
    float _rowOffset = 0.5f;
    float _columnOffset = 0.5f;
    float _verticalOffset = 0.5f;
    std::vector<Ref<ResourceObject>> _resources;
    std::shared_ptr<const NormalizedColorData> _normalizedColorData;
};
