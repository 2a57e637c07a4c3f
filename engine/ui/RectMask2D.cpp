/*
 * Computes the mask's bounds from its world corners, without clipping anything itself.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

Rect RectMask2D::screenRect() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    // Starting from a real corner keeps the bounds tight; a rotated element gets its enclosing
    // upright box.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}
