/*
 * Chooses the camera's framing from the game state by playing states of the rig's animator. Start
 * subscribes to the state and OnDestroy ends the subscription. A completed level does not move the
 * camera; it sets a shared flag that the next menu reads and clears. Rig parts that were not
 * supplied are skipped.
 */
#include "game/play/CameraController.h"

#include "engine/core/Transform.h"
#include "engine/rig/TargetGroup.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/TemplateCatalog.h"
#include "game/play/Weapon.h"
#include "game/settings/GameSettings.h"

void CameraController::SetParts(const Parts& parts) {
    _victoryEffectSpawnPoint = parts.victoryEffectSpawnPoint;
    _cameraRigAnimator = parts.cameraRigAnimator;
    _menuTargetGroup = parts.menuTargetGroup;
    _followTargetGroup = parts.followTargetGroup;
}

void CameraController::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([this](GameState state) { BindGameState(state); });
}

void CameraController::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void CameraController::BindGameState(GameState state) {
    switch (state) {
        case GameState::LevelCompleted:
            // Being static, the flag survives the scene load that may lie between the completed
            // level and the menu.
            _startWithfocusOnTarget = true;
            break;
        case GameState::Game:
            Play(_followStateId);
            break;
        case GameState::Menu:
            // After a completed level the first menu shows the picture; a further menu with no
            // completion in between shows the weapon.
            Play(_startWithfocusOnTarget ? _focusOnTargetStateId : _focusOnWeaponStateId);
            _startWithfocusOnTarget = false;
            break;
        default:
            break;
    }
}

void CameraController::Play(int stateId) {
    if (Animator* animator = _cameraRigAnimator.get()) animator->Play(stateId);
}

void CameraController::UpdateTargetGroups(const Weapon& weapon) {
    // Each group is checked by itself, so a rig with one of them still gets that framing. Call
    // this again for each new weapon, or the groups keep the former one's targets.
    if (TargetGroup* follow = _followTargetGroup.get()) follow->SetTargets(weapon.CameraFollowTargets());
    if (TargetGroup* menu = _menuTargetGroup.get()) menu->SetTargets(weapon.CameraMenuTargets());
}

void CameraController::ShowVictoryEffect() {
    Transform* spawnPoint = _victoryEffectSpawnPoint.get();
    const std::string& effect = ObjectExtensions::GameSettings(this).VictoryEffectTemplate;
    // The catalogue is asked before the template is fetched, so an empty or unknown name means no
    // effect.
    if (!spawnPoint || effect.empty() || !TemplateCatalog::Contains(effect)) return;
    Instantiate(TemplateCatalog::Get<GameObject>(effect), spawnPoint->position(), spawnPoint->rotation());
}
