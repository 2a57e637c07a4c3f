/*
 * Declares a sliding tab driven by its button or directly by code. The button path goes through
 * HandleButtonPressed, which toggles and raises the event; calling PlayAnimation, SetSwitchState
 * or Toggle moves the tab without raising it. The tab starts out in the Close state.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

#include "engine/ui/Button.h"
class RectTransform;

enum class AnimatedToggleButtonState : int32_t { Open = 0, Close = 1, Opening = 2, Closing = 3 };

// A side tab that slides along its horizontal anchor between a closed and an open position.
class AnimatedToggleButton : public Component {
public:
    // With the defaults, opening moves the anchor from 0 to -270 in half a second, and closing
    // brings it back.
    struct Settings {
        float closeAnchorPositionX = 0.0f;
        float openAnchorPositionX = -270.0f;
        float animationDuration = 0.5f;
        Ease animationEaseFunction = Ease::InOutSine;
    };

    AnimatedToggleButton() = default;
    AnimatedToggleButton(Button* button, Settings settings) : _button(button), _settings(settings) {}

    AnimatedToggleButtonState CurrentState() const { return _currentState; }
    // Raised after every press with the new state (Opening or Closing).
    Event<AnimatedToggleButtonState>& OnButtonPressed() { return _onButtonPressed; }

    void PlayAnimation(bool open);
    void SetSwitchState(bool open) { PlayAnimation(open); }
    void Toggle();
    // Changes the recorded state alone: nothing moves and no event is raised, but the next Toggle
    // picks its direction from it.
    void SetCurrentState(AnimatedToggleButtonState newState) { _currentState = newState; }
    void HandleButtonPressed();

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Button> _button;
    Settings _settings;
    Event<AnimatedToggleButtonState> _onButtonPressed;
    AnimatedToggleButtonState _currentState = AnimatedToggleButtonState::Close;
    Ref<RectTransform> _rectTransform;
};
