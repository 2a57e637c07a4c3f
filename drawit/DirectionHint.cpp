/*
 * Stores the colour record and tints the arrow with it; a null record is stored but leaves the
 * tint unchanged.
 */
#include "drawit/DirectionHint.h"

#include "bridge/NormalizedColorData.h"
#include "engine/render/SpriteRenderer.h"

void DirectionHint::SetColorInfo(std::shared_ptr<const NormalizedColorData> normalizedColorData) {
    _normalizedColorData = std::move(normalizedColorData);
    if (_directionImage && _normalizedColorData) _directionImage->color = _normalizedColorData->GetColor();
}
