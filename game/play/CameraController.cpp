#include "game/play/CameraController.h"

#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

void CameraController::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([this](GameState state) { BindGameState(state); });
}

void CameraController::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void CameraController::BindGameState(GameState state) {
    if (state == GameState::LevelCompleted) _startWithfocusOnTarget = true;
    if (state == GameState::Menu) _startWithfocusOnTarget = false;  // this menu framed the picture if it was due
}

void CameraController::ShowVictoryEffect() {}
