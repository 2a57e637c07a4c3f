/*
 * Copies a sibling layout group's preferred size onto the rectangle, axis by axis, and does
 * nothing if either component is absent.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    const auto* group = GetComponent<LayoutGroup>();
    if (!rect || !group) return;
    const glm::vec2 preferred = group->preferredSize();
    // Both sizes are read before the first write, so the vertical test uses the height from before
    // any horizontal change.
    const glm::vec2 now = rect->rect().size();
    if (_horizontal == FitMode::PreferredSize && now.x != preferred.x)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (_vertical == FitMode::PreferredSize && now.y != preferred.y)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}
