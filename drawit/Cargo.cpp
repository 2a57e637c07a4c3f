/*
 * Stocks a pad with voxels of one colour and hands them out last in, first out. SetParts has to
 * come before Initialize, which labels and colours the pad and then fills it from the template.
 * Voxels are stacked in a fixed grid, so taking from the back of the list empties the top layer
 * first.
 */
#include "drawit/Cargo.h"

#include "bridge/NormalizedColorData.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGlyphs.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/ResourceObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

void Cargo::SetParts(Parts parts) {
    _voxelTemplate = std::move(parts.voxelTemplate);
    _colorNumber = parts.colorNumber;
    _resourcesSpawnPoint = parts.resourcesSpawnPoint;
    _rim = parts.rim;
    _glyphImage = parts.glyphImage;
    _glyphs = std::move(parts.glyphs);
}

void Cargo::Initialize(std::shared_ptr<const NormalizedColorData> normalizedColorData, int count) {
    _normalizedColorData = std::move(normalizedColorData);
    // Without a colour the pad is neither painted nor stocked.
    if (!_normalizedColorData) return;
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    if (_colorNumber && levelManager) _colorNumber->text = std::to_string(levelManager->GetColorIndex(*_normalizedColorData));
    if (_rim) _rim->material().SetColor(_normalizedColorData->GetColor());
    if (_glyphImage && _glyphs) {
        _glyphImage->SetSprite(_glyphs->Glyph(_normalizedColorData->GetNormalizedColorType()));
        _glyphImage->color = _normalizedColorData->GetColor();
    }
    // With no spawn point the voxels hang under the pad itself.
    Transform* parent = _resourcesSpawnPoint ? _resourcesSpawnPoint.get() : &transform();
    for (int k = 0; k < count; ++k) {
        ResourceObject* voxel = Instantiate(_voxelTemplate, parent);
        // A failed instantiation ends the stocking, leaving fewer than `count` voxels.
        if (!voxel) return;
        voxel->transform().SetLocalPosition(ResourcePosition(k));
        voxel->SetColor(_normalizedColorData);
        _resources.emplace_back(voxel);
    }
}

// With 3 columns and 2 rows a layer holds 6. Index 10 falls in column 1, row 1, layer 1, giving
// (0.5, 0.5, -0.5).
glm::vec3 Cargo::ResourcePosition(int index) const {
    const int layer = _columns * _rows;
    return {_columnOffset * static_cast<float>(index % _columns), _verticalOffset * static_cast<float>(index / layer),
            -_rowOffset * static_cast<float>((index / _columns) % _rows)};
}

ResourceObject* Cargo::GetResource() {
    // Entries whose voxel has since been destroyed are dropped on the way to the next live one.
    while (!_resources.empty()) {
        Ref<ResourceObject> top = _resources.back();
        _resources.pop_back();
        if (top) return top.get();
    }
    return nullptr;
}
