/*
 * Derives a UI element's rectangle from its anchors, pivot and size, and keeps the Transform's
 * local x and y in step. rect() is worked out afresh on each call by asking the parent for its
 * size, so nothing cached can go stale. Setters store values and then call Apply, which places
 * this element before its children. Hit tests go the other way, from a screen point into local
 * space.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    _anchorMin = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    _anchorMax = anchor;
    Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    // Children are placed from this rectangle's lower-left corner, which shifts relative to the
    // pivot, so they need placing again too.
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    _anchoredPosition = position;
    ApplySelf();  // children sit relative to this pivot: they move with the Transform
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    _sizeDelta = size;
    Apply();
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    _anchorMin = _anchorMax = anchor;
    _sizeDelta = size;
    _anchoredPosition = position;
    Apply();
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    _sizeDelta = offsetMax - offsetMin;
    // The inverse of offsetMin(): adding size times pivot moves from the corner to the pivot.
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
    Apply();
}

void RectTransform::Stretch(float inset) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // An inset of 10 gives a sizeDelta of -20, so a parent 200 wide leaves 180. The anchors are
    // set first because SetOffsets applies the layout.
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0);
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves the formula in rect() for sizeDelta: to get 300 under a parent of 400 with anchors 0
    // and 1, it stores -100.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    Apply();
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    // The recursion ends at an element with no parent rectangle; there the anchors add nothing and
    // sizeDelta is the size.
    const glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0);
    const glm::vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    const glm::vec2 origin = -_pivot * size;
    return {origin.x, origin.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screenPoint, const Camera* camera, glm::vec2& local) const {
    const Transform& t = transform();
    if (!camera) {
        local = glm::vec2(t.InverseTransformPoint({screenPoint, 0.0f}));
        return true;
    }
    // A world-space rectangle: meet the camera ray with the rectangle's plane.
    const glm::vec3 origin = camera->ScreenToWorldPoint({screenPoint, camera->nearClipPlane});
    // Not normalised, and it need not be: `distance` is counted in lengths of this vector and
    // multiplied by it again below.
    const glm::vec3 direction = camera->ScreenToWorldPoint({screenPoint, camera->nearClipPlane + 1.0f}) - origin;
    const glm::vec3 normal = t.TransformDirection({0, 0, 1});
    const float facing = glm::dot(normal, direction);
    // A ray nearly parallel to the plane has no usable meeting point and would divide by almost
    // zero.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(t.position() - origin, normal) / facing;
    // The plane lies behind the ray's start.
    if (distance < 0.0f) return false;
    local = glm::vec2(t.InverseTransformPoint(origin + direction * distance));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const {
    glm::vec2 local;
    if (!ScreenPointToLocal(screenPoint, camera, local)) return false;
    const Rect r = rect();
    // Closed on every side: a press on the very edge of a button still counts.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

RectTransform* RectTransform::parentRect() const {
    // Looks at the direct parent only, so a plain Transform in between cuts the link to rectangles
    // higher up.
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Apply() {
    ApplySelf();
    ApplyChildren();
}

void RectTransform::Awake() { Apply(); }

void RectTransform::ApplySelf() {
    const RectTransform* parent = parentRect();
    if (!parent) return;  // a root: its canvas or its owner places the Transform
    const Rect p = parent->rect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    const glm::vec2 local = p.min() + p.size() * anchor + _anchoredPosition;
    Transform& t = transform();
    const glm::vec3 now = t.localPosition();
    // Depth is left as it was, and an unchanged place is not written again.
    if (now.x != local.x || now.y != local.y) t.SetLocalPosition({local, now.z});
}

void RectTransform::ApplyChildren() {
    for (Transform* child : transform().children())
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) rect->Apply();
}
