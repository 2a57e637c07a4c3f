/*
 * Switches a camera on or off as the game state changes. Start subscribes to the state and
 * OnDestroy disposes the observer; without a GameManager there is no subscription and the camera
 * is left as it was.
 */
#include "game/ui/PlayViewCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

void PlayViewCamera::Start() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    Ref<PlayViewCamera> self(this);
    _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
        if (!self) return;
        if (Camera* camera = self->GetComponent<Camera>()) camera->SetEnabled(DrawsIn(state));
    });
}

void PlayViewCamera::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}
