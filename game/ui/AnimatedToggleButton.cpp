/*
 * Slides a tab between two anchor positions and tracks where it is in a four-value state. A button
 * press toggles the direction, starts the tween and then tells the listeners. The state changes to
 * Opening or Closing as soon as the animation is asked for, and to Open or Close when the tween
 * completes.
 */
#include "game/ui/AnimatedToggleButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void AnimatedToggleButton::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    if (_button) _button->onClick().Add([this] { HandleButtonPressed(); });
}

void AnimatedToggleButton::OnDestroy() {
    // The tween is started on the rect transform, so that is also the key for stopping it.
    if (_rectTransform) Tweens::Kill(_rectTransform.get());
}

void AnimatedToggleButton::HandleButtonPressed() {
    // Toggling first means listeners receive the new state: a press on a closed tab reports
    // Opening.
    Toggle();
    _onButtonPressed.Invoke(_currentState);
}

void AnimatedToggleButton::Toggle() {
    switch (_currentState) {
        case AnimatedToggleButtonState::Open:
        // A tab in motion counts as already being where it is heading, so a press halfway through
        // turns it back.
        case AnimatedToggleButtonState::Opening:
            PlayAnimation(false);
            break;
        case AnimatedToggleButtonState::Close:
        case AnimatedToggleButtonState::Closing:
            PlayAnimation(true);
            break;
        default:
            Debug::LogError("Unexpected AnimatedToggleButtonState!");
    }
}

void AnimatedToggleButton::PlayAnimation(bool open) {
    const float target = open ? _settings.openAnchorPositionX : _settings.closeAnchorPositionX;
    _currentState = open ? AnimatedToggleButtonState::Opening : AnimatedToggleButtonState::Closing;
    if (!_rectTransform) return;
    Ref<AnimatedToggleButton> self(this);
    Tweens::AnchorPosX(*_rectTransform, target, _settings.animationDuration)
        .SetEase(_settings.animationEaseFunction)
        .OnComplete([self, open] {
            if (self) self->_currentState = open ? AnimatedToggleButtonState::Open : AnimatedToggleButtonState::Close;
        });
}
