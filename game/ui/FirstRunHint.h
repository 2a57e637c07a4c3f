#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameObject;
class RectTransform;

// Shows a first-time player how to steer: on the first level only, while it is played and until
// the first steering input, a hand drags to and fro over the joystick area beside a short text.
class FirstRunHint : public Component {
public:
    static constexpr float StrokeSeconds = 1.6f;  // one drag out and back
    static constexpr float StrokeLength = 150.0f;  // canvas units either side of the rest point

    FirstRunHint(GameObject* root, RectTransform* hand) : _root(root), _hand(hand) {}

    void Start() override;
    void Update() override;
    bool IsShowing() const;

private:
    bool ShouldShow();
    void Animate();

    Ref<GameObject> _root;
    Ref<RectTransform> _hand;
    glm::vec2 _handRest{0.0f};
    float _clock = 0.0f;
    bool _steered = false;
};
