/*
 * Steers the joystick from a short forecast. Every frame of play holds the last chosen stick
 * direction; every twentieth frame the live pixels are gathered afresh and the choice is made
 * again from them. The choice compares how many pixels the flame would cover after each of sixteen
 * pushes or none, using flame measurements taken when the game manager last changed. When the
 * weapon is out of play the joystick is handed back, and the next frame of play decides at once.
 */
#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/PilotSupport.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/Gun.h"
#include "game/play/IKJoint.h"
#include "game/play/Player.h"
#include "game/play/TargetGenerator.h"
#include "game/play/VectorMath.h"
#include "game/play/Weapon.h"
#include "game/settings/GameSettings.h"

namespace {

using PilotSupport::Flat;

// A way is kept for a while: re-thinking every frame flips between ways and goes nowhere.
constexpr int kRethinkFrames = 20;
constexpr float kLookAhead = 0.5f;  // seconds
constexpr int kDirections = 16;

// The stick's way as the flame takes it: never to the left.
glm::vec2 FlameGoal(glm::vec2 stick) { return {std::abs(stick.x), stick.y}; }

// Adds the straight distances between neighbouring joints, so the bends of the moment do not
// shorten the result. A null root gives zero.
float ArmReach(const IKJoint* root) {
    float reach = 0.0f;
    for (const IKJoint* joint = root; joint && joint->GetChild(); joint = joint->GetChild())
        reach += glm::distance(joint->transform().position(), joint->GetChild()->transform().position());
    return reach;
}

}  // namespace

void AutoplayPilot::Update() {
    GameManager* game = nullptr;
    const Weapon* weapon = PilotSupport::WeaponInPlay(*this, game);
    if (!weapon) {
        Release();
        return;
    }
    if (_game != game) FindGenerators(*game);
    // Counts frames, not seconds: at 60 frames a second a choice lasts a third of a second. The
    // pixels must be gathered first, as the choice reads them from _live.
    if (--_framesToRethink <= 0) {
        _framesToRethink = kRethinkFrames;
        GatherLivePixels();
        _direction = ChooseDirection(*weapon);
    }
    Joystick::SetSimulatedDirection(_direction);
    _steering = true;
}

void AutoplayPilot::OnDestroy() { Release(); }

void AutoplayPilot::Release() {
    // Clears the simulated stick only if this pilot set it, so repeated calls out of play do
    // nothing to it.
    if (_steering) Joystick::SetSimulatedDirection(std::nullopt);
    _steering = false;
    _framesToRethink = 0;
}

void AutoplayPilot::FindGenerators(GameManager& game) {
    _game = &game;
    _generators = PilotSupport::SceneGenerators(game);
    // The flame's reach as the weapon's first gun has it.
    const Weapon* weapon = game.Player() ? game.Player()->Weapon() : nullptr;
    const Gun* gun = weapon ? weapon->GetComponentInChildren<Gun>() : nullptr;
    // Without both ends of the damage capsule the earlier measurements stay in use.
    if (gun && gun->damageStartTransform() && gun->damageEndTransform()) {
        const glm::vec2 a = Flat(gun->damageStartTransform()->position());
        const glm::vec2 b = Flat(gun->damageEndTransform()->position());
        const glm::vec2 w = Flat(weapon->transform().position());
        _flame.length = glm::distance(a, b);
        // Only the distance is kept; Covered lays it out again along whichever way the flame is
        // taken to point.
        _flame.offset = glm::distance((a + b) * 0.5f, w);
        _flame.width = gun->muzzleTransform() ? gun->muzzleTransform()->localScale().z : _flame.width;
    }
}

void AutoplayPilot::GatherLivePixels() {
    _live.clear();
    PilotSupport::ForEachLiveCell(_generators, [&](glm::vec2 cell) { _live.push_back(cell); });
}

// Treats the flame as a rectangle, edges included, and needs its direction as a unit vector. With
// offset 2.6, length 3 and width 1.2 it covers from 1.1 to 4.1 ahead of the weapon and 0.6 to
// either side.
int AutoplayPilot::Covered(glm::vec2 weapon, glm::vec2 flame) const {
    const glm::vec2 centre = weapon + flame * _flame.offset;
    const glm::vec2 across{-flame.y, flame.x};
    const float halfLength = _flame.length * 0.5f, halfWidth = _flame.width * 0.5f;
    int covered = 0;
    for (const glm::vec2& pixel : _live) {
        const glm::vec2 gap = pixel - centre;
        covered += std::abs(glm::dot(gap, flame)) <= halfLength && std::abs(glm::dot(gap, across)) <= halfWidth;
    }
    return covered;
}

glm::vec2 AutoplayPilot::ChooseDirection(const Weapon& weapon) const {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const glm::vec2 w = Flat(weapon.transform().position());
    const Gun* gun = weapon.GetComponentInChildren<Gun>();
    const glm::vec2 flameNow =
        gun && gun->muzzleTransform() ? glm::normalize(Flat(gun->muzzleTransform()->right())) : glm::vec2(0.0f, 1.0f);
    // The arm cannot stretch past its straight length.
    const IKJoint* root = nullptr;
    // Climbs to the top instead of stopping at the first joint, so root ends as the highest one
    // and ArmReach measures the whole arm.
    for (const Transform* t = &weapon.transform(); t; t = t->parent())
        if (const auto* joint = t->gameObject().GetComponent<IKJoint>()) root = joint;
    const glm::vec2 base = root ? Flat(root->transform().position()) : w;
    const float reach = ArmReach(root);
    // Holding still wins ties: the flame melts what it covers without the arm moving.
    float best = static_cast<float>(Covered(w, flameNow));
    glm::vec2 chosen(0.0f);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDirections;
        const glm::vec2 stick{std::cos(angle), std::sin(angle)};
        // A push to the left counts double: straight left moves the forecast by a full PlayerSpeed
        // in the half second, straight right by half of it.
        const float k = stick.x < 0.0f ? 2.0f : 1.0f;
        const glm::vec2 moved = w + glm::vec2(stick.x * k, stick.y) * settings.PlayerSpeed * kLookAhead;
        if (root && glm::distance(base, moved) > reach) continue;
        // The flame can turn only so far within the look-ahead, and the step may leave a vector
        // that is not of unit length, hence the normalising before Covered.
        const glm::vec3 turned = VectorMath::MoveTowards({flameNow, 0.0f}, {FlameGoal(stick), 0.0f},
                                                         kLookAhead * settings.PlayerFlameRotationSpeed);
        const float covered = static_cast<float>(Covered(moved, glm::normalize(Flat(turned))));
        if (covered > best) best = covered, chosen = stick;
    }
    // A best of zero means neither holding still nor a reachable push covers a pixel. A zero
    // vector chosen with best above zero means hold still.
    return best > 0.0f ? chosen : TowardsNearest(w + flameNow * _flame.offset);
}

glm::vec2 AutoplayPilot::TowardsNearest(glm::vec2 from) const {
    float best = std::numeric_limits<float>::max();
    glm::vec2 nearest = from;
    for (const glm::vec2& pixel : _live)
        if (const float d = glm::distance(pixel, from); d < best) best = d, nearest = pixel;
    // With no live pixels nearest is still the starting point, so the gap is zero and the stick
    // rests.
    const glm::vec2 gap = nearest - from;
    return VectorMath::IsZero(gap) ? glm::vec2(0.0f) : glm::normalize(gap);
}

void InstallAutoplayPilot(GameObject& bot) { bot.AddComponent<AutoplayPilot>(); }
