/*
 * Gives a weapon its skin at start and turns its flame with the player's input. WeaponStart looks
 * up the selected weapon and skin and hands the skin to the subclass's UpdateSkin. While
 * FlameTurns holds, a subclass calls UpdateRotationWithInput with its pivot, and that ends in
 * ClampRotation.
 */
#include "game/play/Weapon.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/InputManager.h"
#include "game/play/VectorMath.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

}  // namespace

float Weapon::Size() const {
    const DebugSettings& debug = ObjectExtensions::DebugSettings(this);
    if (Application::isDevelopmentBuild() && debug.UseCustomPerkSize) return debug.CustomPerkSize;
    auto perk = ObjectExtensions::GameSettings(this).GetPerkData(PerkType::Size);
    return perk ? perk->GetCurrentValue() : 0.0f;
}

void Weapon::WeaponStart() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    auto weapon = settings.GetSelectedWeaponData();
    // UpdateSkin gets null when there is no weapon or skin, so overrides have to accept it.
    UpdateSkin(weapon ? settings.GetSelectedSkinDataForWeapon(*weapon).get() : nullptr);
}

bool Weapon::FlameTurns() const {
    const GameManager* game = ObjectExtensions::GameManager(this);
    return game && (game->GameState() == GameState::Menu || game->GameState() == GameState::Game);
}

void Weapon::UpdateRotationWithInput(Transform& pivotTransform) const {
    const InputManager* input = ObjectExtensions::InputManager(this);
    const glm::vec2 d = input ? input->InputDirection() : glm::vec2(0.0f);
    // Without input the pivot keeps its direction, but the clamp below still runs.
    if (!VectorMath::IsZero(d)) {
        const glm::vec3 goal{std::abs(d.x), d.y, 0.0f};
        const float step = Time::deltaTime() * ObjectExtensions::GameSettings(this).PlayerFlameRotationSpeed;
        // The tip of the forward vector moves in a straight line, not along an arc: speed 5 and a
        // frame of 0.02 s move it by at most 0.1.
        const glm::vec3 direction = VectorMath::MoveTowards(pivotTransform.forward(), goal, step);
        pivotTransform.LookAt(pivotTransform.position() + direction, kWorldForward);
    }
    ClampRotation(pivotTransform);
}

void Weapon::ClampRotation(Transform& pivotTransform) const {
    // The yaw is split at 180 because turns to the other side read as angles just below 360. With
    // an allowed angle of 90, half is 45: a yaw of 60 becomes 45 and one of 300 becomes 315.
    const glm::vec3 euler = pivotTransform.localEulerAngles();
    const float half = ObjectExtensions::GameSettings(this).PlayerFlameRotationAngle / 2.0f;
    const float yaw = euler.y < 180.0f ? std::clamp(euler.y, 0.0f, std::max(0.0f, half))
                                       : std::clamp(euler.y, std::min(360.0f, 360.0f - half), 360.0f);
    // Writing back an unchanged yaw would only add rounding drift.
    if (yaw != euler.y) pivotTransform.SetLocalEulerAngles({euler.x, yaw, euler.z});
}

void Weapon::SetupRotationToDirection(Transform& pivotTransform, glm::vec2 direction) const {
    if (VectorMath::IsZero(direction)) return;
    pivotTransform.LookAt(pivotTransform.position() + glm::vec3(direction, 0.0f), kWorldForward);
}
