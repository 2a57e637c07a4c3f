#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

class Camera;

// The layout rectangle of a UI element, kept beside its Transform. The rectangle is placed in the
// parent's rectangle by anchors (fractions of the parent) and a pivot; the Transform's local x and
// y always follow, so world positions of UI objects are right at any time. Under a screen-space
// canvas one world unit is one screen pixel, origin bottom-left.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    // Anchors at one point (fractions of the parent), a fixed size, offset from that point.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});
    // The lower-left corner's offset from the lower-left anchor and the upper-right corner's
    // from the upper-right anchor.
    glm::vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 offsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    // Anchors spread over the whole parent, inset by `inset` pixels on every side.
    void Stretch(float inset = 0.0f);
    // Keeps the anchors and sets sizeDelta so the rectangle gets `size` along `axis`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // True when the point (screen pixels, bottom-left origin) falls inside the rectangle. A
    // world-space element needs the camera that shows it; screen-space elements ignore it.
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera = nullptr) const;
    // The point in this rectangle's local space under a screen point; false when the ray misses
    // the rectangle's plane.
    bool ScreenPointToLocal(glm::vec2 screenPoint, const Camera* camera, glm::vec2& local) const;

    RectTransform* parentRect() const;
    // Places the Transform from the rectangle values and does the same for every child: what a
    // parent's size change needs.
    void Apply();

    void Awake() override;

private:
    void ApplySelf();
    void ApplyChildren();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};
