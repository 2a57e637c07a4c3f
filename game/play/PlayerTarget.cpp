/*
 * Steps an aim point from joystick input in FixedUpdate. Each step looks up the current weapon
 * through GameManager and Player, asks Speed how fast to go, moves, and pulls the result back into
 * range. With no weapon to follow, the point stays where it is.
 */
#include "game/play/PlayerTarget.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/InputManager.h"
#include "game/play/Player.h"
#include "game/play/VectorMath.h"
#include "game/play/Weapon.h"
#include "game/settings/GameSettings.h"

Transform* PlayerTarget::WeaponTransform() const {
    const GameManager* game = ObjectExtensions::GameManager(this);
    const ::Player* player = game ? game->Player() : nullptr;
    return player ? player->InputTarget() : nullptr;
}

void PlayerTarget::ResetPosition() {
    if (Transform* weapon = WeaponTransform()) transform().SetPosition(weapon->position());
}

void PlayerTarget::FixedUpdate() {
    Transform* weapon = WeaponTransform();
    if (!weapon) return;
    const InputManager* input = ObjectExtensions::InputManager(this);
    const glm::vec2 d = input ? input->InputDirection() : glm::vec2(0.0f);
    const glm::vec3 w = weapon->position();
    // Returning here also keeps a zero direction away from glm::normalize in Speed, which would
    // yield NaN.
    if (VectorMath::IsZero(d)) {
        transform().SetPosition(w);
        return;
    }
    const float speed = Speed(d, w);
    const float dt = Time::deltaTime();
    // Leftward steps are twice as fast as rightward ones.
    const float k = d.x < 0.0f ? 2.0f : 1.0f;
    const glm::vec3 stepped = transform().position() + glm::vec3(d.x * k * speed * dt, d.y * speed * dt, 0.0f);
    glm::vec3 offset = stepped - w;
    const float range = ObjectExtensions::GameSettings(this).PlayerTargetRange;
    const float length = glm::length(offset);
    // The offset is measured from where the weapon is now, so a moving weapon drags the point
    // along. With range 2, an offset of (3, 4) has length 5 and shrinks to (1.2, 1.6).
    if (length > range) offset *= range / length;
    transform().SetPosition(w + offset);
}

// With the overlap guard on, heading straight at an obstacle stops the aim point and heading
// straight away moves it at full speed, whatever the player speed.
float PlayerTarget::Speed(glm::vec2 direction, glm::vec3 weaponPosition) const {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    if (!settings.PlayerPreventGunTargetOverlay) return settings.PlayerSpeed;
    const glm::vec2 w(weaponPosition);
    const auto obstacles = Physics2D::OverlapCircleAll(w, settings.PlayerGunCollisionStopRadius, _obstacleLayers);
    if (obstacles.empty()) return settings.PlayerSpeed;
    // The last obstacle found decides. If its closest point is the weapon's own position, n stays
    // zero and so does the speed.
    const glm::vec2 towards = obstacles.back()->ClosestPoint(w) - w;
    const glm::vec2 n = VectorMath::IsZero(towards) ? glm::vec2(0.0f) : glm::normalize(towards);
    // Moving sideways gives 0 as well; a heading 60 degrees off straight away gives 0.5.
    return std::max(0.0f, -glm::dot(glm::normalize(direction), n));
}
