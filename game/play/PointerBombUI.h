#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Camera;
class RectTransform;

// The arrow at the edge of the safe area that shows where a bomb is while it is off screen.
class PointerBombUI final : public Component {
public:
    // The root is anchored at the bottom-left corner of a full-screen canvas.
    void SetParts(RectTransform* pointerRoot, RectTransform* pointerRotating);
    void Setup(Transform* bombTransform) { _bombTransform = bombTransform; }
    RectTransform* PointerRoot() const { return _pointerRootTransform.get(); }
    RectTransform* PointerRotating() const { return _pointerRotatingTransform.get(); }

    // The signed angle in degrees from `from` to `to`, counter-clockwise positive; a zero cross
    // product counts as positive.
    static float SignedAngle(glm::vec2 from, glm::vec2 to);

    void Start() override;
    void Update() override;

private:
    bool BombOffScreen() const;
    float CanvasScale() const;

    Ref<RectTransform> _pointerRootTransform;
    Ref<RectTransform> _pointerRotatingTransform;
    Ref<Transform> _bombTransform;
    Ref<Camera> _mainCamera;
};
