#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandler.h"

class RectTransform;

// A view onto content larger than itself, moved by dragging. The viewport (its own rectangle
// unless set) shows the content; put a RectMask2D on the viewport to clip. Positions are
// normalised from 0 (left, bottom) to 1 (right, top). After a drag the content keeps moving and
// slows down (inertia); past an edge it springs back (elastic) or stops there (clamped).
class ScrollRect final : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }
    void SetDirections(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate);
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds > 0.0f ? seconds : 0.1f; }

    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool isDragging() const { return _dragging; }

    Event<glm::vec2>& onValueChanged() { return _onValueChanged; }

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    Rect ViewBounds() const;
    // The content's extent in viewport space, widened to the view where it is smaller, as the
    // content's pivot decides.
    Bounds2 ContentBounds() const;
    // How far the content must move along each scrolling axis to come back inside the view
    // after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(glm::vec2 position);
    bool LocalCursor(glm::vec2 screen, glm::vec2& local) const;
    void Coast(float dt);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Event<glm::vec2> _onValueChanged;
    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    float _elasticity = 0.1f;
    float _decelerationRate = 0.135f;
    MovementType _movementType = MovementType::Elastic;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    bool _dragging = false;
};
