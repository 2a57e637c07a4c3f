#include "game/ui/AchievementManager.h"

#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

void AchievementManager::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([this](GameState state) { BindGameState(state); });
}

void AchievementManager::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void AchievementManager::BindGameState(GameState state) {
    if (state == GameState::LevelCompleted) ProcessConsecutiveDaysWithLevelCompleted();
}

void AchievementManager::ProcessConsecutiveDaysWithLevelCompleted() {
    CacheManager::UpdateConsecutiveDaysWithLevelCompleted(DateTime::Today());
}
