#include "game/ui/AchievementManager.h"

#include "engine/core/Debug.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SkinData.h"
#include "game/ui/LevelCompletedAchievement.h"

namespace {

bool IsOneLevelAway(const SkinData& skin) {
    if (CacheManager::GetHasUnlockedSkin(skin) || !skin.ShowUnlockProgressUI) return false;
    auto achievement = GameAchievement::Find(skin.GameAchievement);
    if (!achievement || achievement->IsAchievementUnlocked()) return false;
    const auto* levels = dynamic_cast<const LevelCompletedAchievement*>(achievement.get());
    return levels && levels->RemainingLevelsToUnlock() == 1;
}

}  // namespace

void AchievementManager::Start() {
    Ref<AchievementManager> self(this);
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
            if (self) self->BindGameState(state);
        });
}

void AchievementManager::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void AchievementManager::BindGameState(GameState state) {
    switch (state) {
        case GameState::LevelCompleted:
            ProcessConsecutiveDaysWithLevelCompleted();
            break;
        case GameState::Menu:  // the unlock passes come with the skin-unlocked panel
        case GameState::Loading:
        case GameState::Game:
        case GameState::LevelFailed:
        case GameState::LevelRestarted:
            break;
        default:
            Debug::LogError("Unexpected GameState!");
    }
}

void AchievementManager::ProcessConsecutiveDaysWithLevelCompleted() {
    CacheManager::UpdateConsecutiveDaysWithLevelCompleted(DateTime::Today());
}

std::shared_ptr<const SkinData> AchievementManager::GetNextSkinToBeUnlocked() const {
    for (const auto& skin : ObjectExtensions::GameSettings(this).GetAllSkinDatas())
        if (skin && IsOneLevelAway(*skin)) return skin;
    return nullptr;
}
