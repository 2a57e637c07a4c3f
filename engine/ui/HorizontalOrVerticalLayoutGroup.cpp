/*
 * Places children one after another along the main axis and aligns each one separately across it.
 * SetLayout first adds up the whole line, because StartOffset needs its length before the first
 * child can be placed. The axis index (0 or 1) picks the vector component, so rows and columns
 * share the same code.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis, float controlled) const {
    return Controls(axis) ? controlled : child.rect().size()[axis];
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const RectTransform* own = OwnRect();
    if (children.empty() || !own) return;
    const int main = _mainAxis, cross = 1 - _mainAxis;
    const glm::vec2 inner = own->rect().size() - glm::vec2(padding().horizontal(), padding().vertical());
    const float count = static_cast<float>(children.size());
    // With 320 free, 3 children and gaps of 10, each share is (320 - 20) / 3 = 100. Gaps wider
    // than the room give 0, not a negative size.
    const float shared = std::max(0.0f, (inner[main] - _spacing * (count - 1.0f)) / count);

    float length = 0.0f;
    for (const RectTransform* child : children) length += ChildSize(*child, main, shared);
    length += _spacing * (count - 1.0f);

    float position = StartOffset(main, length);
    for (RectTransform* child : children) {
        const float along = ChildSize(*child, main, shared);
        const float across = ChildSize(*child, cross, inner[cross]);
        SetChildAlongAxis(*child, main, position, along);
        SetChildAlongAxis(*child, cross, StartOffset(cross, across), across);
        position += along + _spacing;
    }
}

glm::vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    glm::vec2 size(0.0f);
    const std::vector<RectTransform*> children = LayoutChildren();
    for (const RectTransform* child : children) {
        const glm::vec2 s = child->rect().size();
        size[_mainAxis] += s[_mainAxis];
        size[1 - _mainAxis] = std::max(size[1 - _mainAxis], s[1 - _mainAxis]);
    }
    // The guard matters: size() is unsigned, so 0 - 1 would wrap to a huge gap count.
    if (!children.empty()) size[_mainAxis] += _spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding().horizontal(), padding().vertical());
}
