/*
 * Steers towards the nearest live cell with a delay. Looks at the picture go into a queue of
 * intents stamped with the time to act; each frame takes those that have come due and holds the
 * newest of them on the stick. Leaving play empties the queue, so the next round begins with a
 * resting stick until its first look comes due.
 */
#include "app/autoplay/NewcomerPilot.h"
#include "app/autoplay/PilotSupport.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/Gun.h"
#include "game/play/Player.h"
#include "game/play/TargetGenerator.h"
#include "game/play/VectorMath.h"
#include "game/play/Weapon.h"

namespace {

using PilotSupport::Flat;

// Turns counter-clockwise for positive degrees and keeps the length: (1, 0) by 25 becomes about
// (0.91, 0.42).
glm::vec2 Rotated(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void NewcomerPilot::Update() {
    GameManager* game = nullptr;
    const Weapon* weapon = PilotSupport::WeaponInPlay(*this, game);
    if (!weapon) {
        Release();
        return;
    }
    if (_game != game) FindGenerators(*game);
    const float now = Time::time();
    if (now >= _nextGlance) {
        // A look at 10.0 acts at 10.3 and the one at 10.25 at 10.55, so two can wait at once.
        _intents.push_back({now + ReactionSeconds, Look(*weapon)});
        _nextGlance = now + GlanceSeconds;
    }
    // After a long frame several may be due; the loop runs through them and the latest stands.
    while (!_intents.empty() && _intents.front().at <= now) {
        _direction = _intents.front().direction;
        _intents.pop_front();
    }
    Joystick::SetSimulatedDirection(_direction);
    _steering = true;
}

void NewcomerPilot::OnDestroy() { Release(); }

void NewcomerPilot::Release() {
    if (_steering) Joystick::SetSimulatedDirection(std::nullopt);
    _steering = false;
    _intents.clear();
    _direction = glm::vec2(0.0f);
    // Lets the first frame back in play look at once.
    _nextGlance = 0.0f;
}

void NewcomerPilot::FindGenerators(GameManager& game) {
    _game = &game;
    _generators = PilotSupport::SceneGenerators(game);
}

// Where the flame burns, as the eye sees it: halfway along its damage capsule.
glm::vec2 NewcomerPilot::Look(const Weapon& weapon) {
    const Gun* gun = weapon.GetComponentInChildren<Gun>();
    glm::vec2 flame = Flat(weapon.transform().position());
    if (gun && gun->damageStartTransform() && gun->damageEndTransform())
        flame = (Flat(gun->damageStartTransform()->position()) + Flat(gun->damageEndTransform()->position())) * 0.5f;
    float best = std::numeric_limits<float>::max();
    glm::vec2 nearest = flame;
    PilotSupport::ForEachLiveCell(_generators, [&](glm::vec2 cell) {
        if (const float d = glm::distance(cell, flame); d < best) best = d, nearest = cell;
    });
    const glm::vec2 gap = nearest - flame;
    // Nothing alive, or the flame already on the nearest cell: rest, as a zero vector cannot be
    // normalised.
    if (VectorMath::IsZero(gap)) return glm::vec2(0.0f);
    std::uniform_real_distribution<float> noise(-AimNoiseDegrees, AimNoiseDegrees);
    return Rotated(glm::normalize(gap), noise(_random));
}
