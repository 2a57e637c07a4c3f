/*
 * Finds the scene's tagged joystick once at the start and then copies its direction each frame, or
 * zero outside play, for others to read.
 */
#include "game/play/InputManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/input/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

namespace {

Joystick* FindTaggedJoystick(const Scene& scene) {
    // A tagged object without a Joystick component does not end the search.
    for (const auto& object : scene.objects())
        if (object->IsAlive() && object->CompareTag(InputManager::JoystickTag))
            if (Joystick* joystick = object->GetComponent<Joystick>()) return joystick;
    return nullptr;
}

}  // namespace

void InputManager::Start() {
    // Not repeated later, so the joystick must already be in the scene.
    _joystick = FindTaggedJoystick(*gameObject().scene());
    if (!_joystick) Debug::LogWarning("InputManager: no joystick tagged \"Joystick\" in the scene; input stays zero");
}

void InputManager::Update() {
    const GameManager* game = ObjectExtensions::GameManager(this);
    const bool playing = game && game->GameState() == GameState::Game;
    _inputDirection = playing && _joystick ? _joystick->Direction() : glm::vec2(0.0f);
}
