#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

// Clips everything below it to its own rectangle, on screen: what a scroll view's viewport needs.
// Presses outside the rectangle do not reach the clipped widgets either.
class RectMask2D final : public Component {
public:
    // The rectangle in screen pixels (the bounds of the element's world corners on an overlay
    // canvas).
    Rect screenRect() const;
};
