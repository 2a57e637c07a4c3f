/*
 * Plays the DrawIt board by walking the character between cargo areas and tiles. In the Game state
 * each frame picks a target according to whether the stack is being filled or spent, and WalkTo
 * turns it into a stick direction on the ground plane. One clock, restarted when the manager or
 * state changes, times the result screens; another, restarted when the stack count changes,
 * detects a walk that achieves nothing.
 */
#include "app/autoplay/DrawItAutoplayPilot.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "bridge/NormalizedColorData.h"
#include "drawit/Cargo.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPlayer.h"
#include "drawit/Floor.h"
#include "drawit/ResourceContainer.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"

namespace {

constexpr float kArrived = 0.25f;      // close enough to a cargo area's middle to stand
// Nothing taken or paid for this long: step aside and come back, as an area or a tile entered
// at the wrong moment gives only on a new entry.
constexpr float kStuckSeconds = 4.0f;
constexpr float kDetourSeconds = 0.5f;

// Distance over the ground: height is ignored, so a raised tile is not judged farther away.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

int Carried(const DrawItPlayer& player, NormalizedColorType type) {
    int count = 0;
    if (const ResourceContainer* stack = player.Container())
        for (const auto& voxel : stack->Resources())
            count += voxel && voxel->GetNormalizedColorData()->GetNormalizedColorType() == type;
    return count;
}

int Unfilled(const DrawItLevelManager& board, NormalizedColorType type) {
    int count = 0;
    for (const Floor* floor : board.Floors())
        count += !floor->IsUnlocked() && floor->GetNormalizedColorData()->GetNormalizedColorType() == type;
    return count;
}

}  // namespace

void DrawItAutoplayPilot::Update() {
    DrawItGameManager* game = DrawItDependencies::GameManager();
    const DrawItPlayer* player = DrawItDependencies::Player();
    const DrawItLevelManager* board = DrawItDependencies::LevelManager();
    if (!game || !player || !board) return Release();
    const int state = static_cast<int>(game->State().Value());
    if (_game != game || _state != state) {
        _game = game;
        _state = state;
        _stateTime = Time::time();
    }
    switch (game->State().Value()) {
        case DrawItGameState::Game:
            return Steer(*player, *board);
        case DrawItGameState::LevelFailed:
        case DrawItGameState::LevelCompleted:
            Release();
            // A failure waits 1.5 seconds, a finished picture 3.
            if (Time::time() - _stateTime >= ResultScreenSeconds * (state == static_cast<int>(DrawItGameState::LevelCompleted) ? 2.0f : 1.0f)) {
                // Elapsed time becomes minus infinity, so the wait cannot pass again until a
                // change of state or manager resets the clock.
                _stateTime = std::numeric_limits<float>::infinity();  // one press
                game->FlameCrusher();
            }
            return;
        default:
            return Release();
    }
}

void DrawItAutoplayPilot::Steer(const DrawItPlayer& player, const DrawItLevelManager& board) {
    const std::optional<glm::vec3> cargo = player.IsStackFull() ? std::nullopt : NextCargo(player, board);
    // An empty stack starts collecting; a full one, or no useful cargo left, ends it. In between
    // the mode holds, so a half-filled stack is not spent early nor topped up midway. The second
    // test comes last so that an empty stack without cargo to fetch does not collect.
    if (player.ResourcesCount() == 0) _collecting = true;
    if (!cargo || player.IsStackFull()) _collecting = false;
    if (_collecting && cargo) return WalkTo(player, *cargo, true);
    if (const auto tile = NearestTile(player, board)) return WalkTo(player, *tile, false);
    Release();
}

// The first area, in board order, holding voxels of a colour the stack cannot yet pay out.
std::optional<glm::vec3> DrawItAutoplayPilot::NextCargo(const DrawItPlayer& player, const DrawItLevelManager& board) const {
    for (const Cargo* area : board.CargoAreas()) {
        if (!area->HasResources()) continue;
        const NormalizedColorType type = area->GetNormalizedColorData()->GetNormalizedColorType();
        // With five tiles of a colour unfilled, three voxels carried make its area worth a visit,
        // while five already suffice.
        if (Unfilled(board, type) > Carried(player, type)) return area->transform().position();
    }
    return std::nullopt;
}

std::optional<glm::vec3> DrawItAutoplayPilot::NearestTile(const DrawItPlayer& player, const DrawItLevelManager& board) const {
    const ResourceContainer* stack = player.Container();
    if (!stack) return std::nullopt;
    std::optional<glm::vec3> nearest;
    float best = std::numeric_limits<float>::max();
    const glm::vec3 here = player.transform().position();
    for (const Floor* floor : board.Floors()) {
        if (floor->IsUnlocked() || !stack->ContainsResourceWithColor(*floor->GetNormalizedColorData())) continue;
        const float d = Flat(floor->transform().position(), here);
        if (d < best) best = d, nearest = floor->transform().position();
    }
    return nearest;
}

void DrawItAutoplayPilot::WalkTo(const DrawItPlayer& player, glm::vec3 target, bool stopThere) {
    const float dt = Time::deltaTime();
    // A change in either direction, taking or paying, counts as progress.
    if (player.ResourcesCount() == _lastCount)
        _sameTargetTime += dt;
    else
        _sameTargetTime = 0.0f;
    _lastCount = player.ResourcesCount();
    _target = target;
    const glm::vec3 here = player.transform().position();
    glm::vec2 gap{target.x - here.x, target.z - here.z};
    // Restarting the timer here keeps detours at least four seconds apart.
    if (_sameTargetTime > kStuckSeconds) {
        _detourTime = kDetourSeconds;
        _sameTargetTime = 0.0f;
    }
    if (_detourTime > 0.0f) {
        _detourTime -= dt;
        // This has length one, so during a detour the arrival test fails and the stick is pushed
        // fully.
        gap = glm::vec2(0.0f, -1.0f);  // back towards the picture, off every area
    }
    const float distance = glm::length(gap);
    glm::vec2 stick(0.0f);
    // An area is approached gently: the push is full from two thirds of a unit out and 0.75 at
    // half a unit. Tiles are walked at full push, and the tiny lower limit prevents a division by
    // zero on the exact middle.
    if (!(stopThere && distance < kArrived) && distance > 1e-4f)
        stick = gap / distance * (stopThere ? std::clamp(distance * 1.5f, 0.25f, 1.0f) : 1.0f);
    // A zero stick is still sent on arrival, so the character stands on the area without giving up
    // control.
    Joystick::SetSimulatedDirection(stick);
    _steering = true;
}

void DrawItAutoplayPilot::OnDestroy() { Release(); }

void DrawItAutoplayPilot::Release() {
    if (_steering) Joystick::SetSimulatedDirection(std::nullopt);
    _steering = false;
    _target.reset();
    _sameTargetTime = 0.0f;
}
