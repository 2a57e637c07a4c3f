/*
 * Switches between the top and follow cameras as the game state changes. Start subscribes to the
 * state, and OnState picks the top view for a started or completed level and the follow view for
 * the rest. The current view is remembered, so a repeated request neither replays the animator
 * state nor moves the camera.
 */
#include "drawit/DrawItCameraController.h"

#include <algorithm>
#include <cmath>

#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/rig/VirtualCamera.h"
#include "kit/core/SubjectExt.h"

void DrawItCameraController::SetParts(Animator* cmAnimator, VirtualCamera* cmTopCamera) {
    _cmAnimator = cmAnimator;
    _cmTopCamera = cmTopCamera;
}

float DrawItCameraController::TopHeight(float worldSize, float fieldOfViewDegrees) {
    // The factor turns degrees into half the angle in radians. A board of 10 at 90 degrees gives 5
    // + 10 / tan(45°) = 15.
    return worldSize * 0.5f + worldSize / std::tan(fieldOfViewDegrees * 0.008726646f);
}

void DrawItCameraController::Start() {
    DrawItGameManager* game = DrawItDependencies::GameManager();
    if (!game) return;
    Ref<DrawItCameraController> self(this);
    auto observer = game->State().Subscribe([self](const DrawItGameState& state) {
        if (self) self->OnState(state);
    });
    TremoGameKit::Extensions::SubjectExt::DisposeOnDestroy(observer, this);
}

void DrawItCameraController::OnState(DrawItGameState state) {
    if (state == DrawItGameState::LevelStarted || state == DrawItGameState::LevelCompleted)
        ShowTop();
    else
        ShowFollow();
}

void DrawItCameraController::ShowFollow() {
    // The remembered view begins as FOLLOW, so a follow request before any top view plays nothing.
    if (_cameraState == DrawItCameraState::FOLLOW) return;
    _cameraState = DrawItCameraState::FOLLOW;
    if (_cmAnimator) _cmAnimator->Play(_followStateId);
}

void DrawItCameraController::ShowTop() {
    if (_cameraState == DrawItCameraState::TOP) return;
    // Placed before the switch, so the top view starts at the height for the current level.
    PlaceTopCamera();
    _cameraState = DrawItCameraState::TOP;
    if (_cmAnimator) _cmAnimator->Play(_topStateId);
}

void DrawItCameraController::PlaceTopCamera() {
    const DrawItGameManager* game = DrawItDependencies::GameManager();
    if (!_cmTopCamera || !game || !game->CurrentLevel()) return;
    const glm::vec2 size = game->CurrentLevel()->WorldSize();
    // The longer side decides: a board of 8 by 12 is framed as 12.
    const float h = TopHeight(std::max(size.x, size.y), _cmTopCamera->lens().fieldOfView);
    // A camera with a follow-offset body takes the height as its offset; otherwise its transform
    // is moved.
    if (_cmTopCamera->hasFollowOffsetBody())
        _cmTopCamera->SetFollowOffset({0.0f, h, 0.0f});
    else
        _cmTopCamera->transform().SetPosition({0.0f, h, 0.0f});
}
