/*
 * Shared helpers for layout groups: they collect the children to place, find where aligned content
 * starts, and write a child's place and size on one axis. A group calls StartOffset with its
 * content length, then SetChildAlongAxis once per child and axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

RectTransform* LayoutGroup::OwnRect() const { return GetComponent<RectTransform>(); }

float LayoutGroup::StartOffset(int axis, float required) const {
    const RectTransform* own = OwnRect();
    const float available = own ? own->rect().size()[axis] : 0.0f;
    const float surplus = available - required - (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const int alignment = static_cast<int>(_childAlignment);
    // The alignment value is read as row * 3 + column, giving a share of 0, 0.5 or 1. A surplus of
    // 100 at 0.5 shifts the content by 50; a negative surplus makes it overhang.
    const float share = (axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * share;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    glm::vec2 anchoredPosition = child.anchoredPosition();
    glm::vec2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    // Local y grows upwards, so y is negated: position 10, size 20 and pivot 0.5 give -10 - 10 =
    // -20.
    anchoredPosition[axis] = axis == 0 ? position + size * child.pivot().x : -position - size * (1.0f - child.pivot().y);
    if (child.anchorMin() != glm::vec2(0, 1) || child.anchorMax() != glm::vec2(0, 1)) child.SetAnchors({0, 1}, {0, 1});
    // Setters re-place the whole subtree, so unchanged values are skipped.
    if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
    if (child.anchoredPosition() != anchoredPosition) child.SetAnchoredPosition(anchoredPosition);
}
