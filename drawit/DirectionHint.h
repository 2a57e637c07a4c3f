/*
 * Pairs an arrow image with the colour record it stands for, so that callers can set the colour
 * and later ask which one it is.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class NormalizedColorData;
class SpriteRenderer;

// One arrow near the character, in the colour it leads to.
class DirectionHint : public Component {
public:
    // Goes before SetColorInfo: setting the image does not apply a colour already stored.
    void SetDirectionImage(SpriteRenderer* image) { _directionImage = image; }

    const std::shared_ptr<const NormalizedColorData>& GetNormalizedColorData() const { return _normalizedColorData; }
    void SetColorInfo(std::shared_ptr<const NormalizedColorData> normalizedColorData);

private:
    Ref<SpriteRenderer> _directionImage;
    std::shared_ptr<const NormalizedColorData> _normalizedColorData;
};
