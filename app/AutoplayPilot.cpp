/*
 * Each frame of play turns the positions of the flame and the nearest live pixel into a simulated
 * joystick direction. Update checks that a level is running, rebuilds the generator list when the
 * GameManager changes, then calls Steer, which keeps one target until it is gone or stops getting
 * closer. Targets given up go into a set that NearestTarget falls back on only when no other pixel
 * is live. Outside play, Release hands the joystick back.
 */
#include "app/AutoplayPilot.h"

#include <cstdlib>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/Gun.h"
#include "game/play/Player.h"
#include "game/play/TargetGenerator.h"
#include "game/play/TargetParticle.h"
#include "game/play/Weapon.h"

namespace {

// Close enough for the flame to sit on the pixel: stop and let it melt.
static float kDwellRadius = getenv("P_DWELL") ? atof(getenv("P_DWELL")) : 0.35f;
// About two seconds without getting closer: the pixel is out of reach.
static int kPatienceFrames = getenv("P_PAT") ? atoi(getenv("P_PAT")) : 120;
// Skews only the choice of target, not the distance Steer measures: at 3, a pixel 1 unit to the
// left ranks level with one 3 units to the right.
static float kLeftwardPenalty = getenv("P_LEFT") ? atof(getenv("P_LEFT")) : 3.0f;
static int kRef = getenv("P_REF") ? atoi(getenv("P_REF")) : 0;

// Where the flame does its work: the middle of the first gun's damage capsule.
glm::vec2 FlameCentre(const Weapon& weapon) {
    // Without a gun, or with either end of its capsule unset, the weapon's own position stands in.
    const Gun* gun = weapon.GetComponentInChildren<Gun>();
    if (!gun || !gun->damageStartTransform() || !gun->damageEndTransform()) return glm::vec2(weapon.transform().position());
    return (glm::vec2(gun->damageStartTransform()->position()) + glm::vec2(gun->damageEndTransform()->position())) * 0.5f;
}

bool Live(const TargetParticle* target) { return target && target->gameObject().activeInHierarchy(); }

}  // namespace

void AutoplayPilot::Update() {
    GameManager* game = Services::Instance() ? ObjectExtensions::GameManager(this) : nullptr;
    const ::Player* player = game ? game->Player() : nullptr;
    const Weapon* weapon = player ? player->Weapon() : nullptr;
    if (!game || !weapon || game->GameState() != GameState::Game) {
        Release();
        return;
    }
    if (_game != game) FindGenerators(*game);
    Steer(*game, *weapon);
}

void AutoplayPilot::OnDestroy() { Release(); }

void AutoplayPilot::Release() {
    // Clears the simulated stick only if this pilot set it, so calling this on every idle frame
    // leaves another caller's direction alone.
    if (_steering) Joystick::SetSimulatedDirection(std::nullopt);
    _steering = false;
}

void AutoplayPilot::FindGenerators(GameManager& game) {
    _game = &game;
    _generators.clear();
    for (TargetGenerator* generator : game.gameObject().scene()->FindObjectsOfType<TargetGenerator>())
        _generators.emplace_back(generator);
    // Target and set belong to the previous manager's pixels. The set holds raw pointers that are
    // compared but never followed.
    _target.reset();
    _unreachable.clear();
}

void AutoplayPilot::Steer(GameManager& /*game*/, const Weapon& weapon) {
    const glm::vec2 flame = FlameCentre(weapon);
    // Progress is counted per target, so both counters restart; the huge best distance makes the
    // first frame count as progress.
    if (!Live(_target.get())) {
        _target = NearestTarget(flame);
        _bestDistance = std::numeric_limits<float>::max();
        _framesWithoutProgress = 0;
    }
    glm::vec2 direction(0.0f);
    if (TargetParticle* target = _target.get()) {
        const glm::vec2 gap = glm::vec2(target->transform().position()) - flame;
        const float distance = glm::length(gap);
        if (distance > kDwellRadius) direction = gap / distance;
        // The best distance moves only after a gain of more than 0.01, so jitter does not reset
        // the count, while a slow approach still adds up. Inside the dwell radius the count stands
        // still, so a melting pixel is not given up.
        if (distance < _bestDistance - 0.01f) {
            _bestDistance = distance;
            _framesWithoutProgress = 0;
        } else if (distance > kDwellRadius && ++_framesWithoutProgress > kPatienceFrames) {
            _unreachable.insert(target);
            _target.reset();
        }
    }
    // A zero direction is sent too: it holds the stick at rest over the pixel.
    Joystick::SetSimulatedDirection(direction);
    _steering = true;
}

TargetParticle* AutoplayPilot::NearestTarget(glm::vec2 from) const {
    TargetParticle* nearest = nullptr;
    TargetParticle* nearestUnreachable = nullptr;
    float best = std::numeric_limits<float>::max(), bestUnreachable = best;
    for (const Ref<TargetGenerator>& generator : _generators) {
        if (!generator) continue;
        for (int x = 0; x < generator->GridWidth(); ++x)
            for (int y = 0; y < generator->GridHeight(); ++y) {
                TargetParticle* target = generator->TargetAt(x, y);
                if (!Live(target)) continue;
                glm::vec2 gap = glm::vec2(target->transform().position()) - from;
                // Moving left trails the flame behind the weapon: prefer pixels the flame leads into.
                if (gap.x < 0.0f) gap.x *= kLeftwardPenalty;
                const float d = glm::length(gap);
                const bool skipped = _unreachable.contains(target);
                if (!skipped && d < best) best = d, nearest = target;
                if (skipped && d < bestUnreachable) bestUnreachable = d, nearestUnreachable = target;
            }
    }
    return nearest ? nearest : nearestUnreachable;
}

void InstallAutoplayPilot(GameObject& bot) { bot.AddComponent<AutoplayPilot>(); }
