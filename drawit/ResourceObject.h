#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class NormalizedColorData;
class Renderer;
class SpriteRenderer;
struct DrawItGlyphs;

// One voxel: in a cargo area, on the character's stack, or in flight into a tile.
class ResourceObject : public Component {
public:
    void SetParts(Renderer* renderer, SpriteRenderer* glyphImage, std::shared_ptr<const DrawItGlyphs> glyphs);

    const std::shared_ptr<const NormalizedColorData>& GetNormalizedColorData() const { return normalizedColorData; }
    void SetColor(std::shared_ptr<const NormalizedColorData> color);

private:
    Ref<Renderer> _renderer;
    Ref<SpriteRenderer> _glyphImage;
    std::shared_ptr<const DrawItGlyphs> _glyphs;
    std::shared_ptr<const NormalizedColorData> normalizedColorData;
};
