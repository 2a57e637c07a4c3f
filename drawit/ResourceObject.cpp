/*
 * Shows a colour on a voxel through its material and its glyph sprite; SetParts has to run before
 * SetColor for either to change.
 */
#include "drawit/ResourceObject.h"

#include "bridge/NormalizedColorData.h"
#include "drawit/DrawItGlyphs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

void ResourceObject::SetParts(Renderer* renderer, SpriteRenderer* glyphImage, std::shared_ptr<const DrawItGlyphs> glyphs) {
    _renderer = renderer;
    _glyphImage = glyphImage;
    _glyphs = std::move(glyphs);
}

void ResourceObject::SetColor(std::shared_ptr<const NormalizedColorData> color) {
    normalizedColorData = std::move(color);
    // Null clears the stored data but leaves the last look on the voxel.
    if (!normalizedColorData) return;
    if (_renderer) _renderer->material().SetColor(normalizedColorData->GetColor());
    if (_glyphImage && _glyphs) _glyphImage->SetSprite(_glyphs->Glyph(normalizedColorData->GetNormalizedColorType()));
}
