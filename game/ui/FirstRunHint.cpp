/*
 * Shows and animates the steering hint for as long as its conditions hold. They are tested again
 * on every update, and the hand moves only while they are met.
 */
#include "game/ui/FirstRunHint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/InputManager.h"
#include "game/play/VectorMath.h"

void FirstRunHint::Start() {
    // The rest point is taken before the first animation step, because every later position is an
    // offset from it.
    if (_hand) _handRest = _hand->anchoredPosition();
    if (_root) _root->SetActive(ShouldShow());
}

void FirstRunHint::Update() {
    const bool show = ShouldShow();
    if (_root && _root->activeSelf() != show) _root->SetActive(show);
    if (show) Animate();
}

bool FirstRunHint::IsShowing() const { return _root && _root->activeInHierarchy(); }

bool FirstRunHint::ShouldShow() {
    if (!Services::Instance()) return false;
    const GameManager* game = ObjectExtensions::GameManager(this);
    if (!game || game->GameState() != GameState::Game || CacheManager::GetLevel() != 0) return false;
    // Reached only during play on level 0, so input in a menu does not count as steering. Once
    // set, the flag stays set and the hint does not return when the stick is released.
    if (const InputManager* input = ObjectExtensions::InputManager(this))
        if (!VectorMath::IsZero(input->InputDirection())) _steered = true;
    return !_steered;
}

// Out to one side and back along a shallow arc, pressing down a little at each end.
void FirstRunHint::Animate() {
    if (!_hand) return;
    _clock += Time::deltaTime();
    // One full sine takes 1.6 seconds: at 0.4 s the hand is 150 units to the right, 30 down and
    // scaled to 0.92, at 0.8 s back at rest, and at 1.2 s 150 to the left.
    const float phase = std::sin(_clock * 6.2831853f / StrokeSeconds);
    const glm::vec2 offset{phase * StrokeLength, -std::abs(phase) * 30.0f};
    _hand->SetAnchoredPosition(_handRest + offset);
    _hand->transform().SetLocalScale(glm::vec3(1.0f - 0.08f * std::abs(phase)));
}
