/*
 * Measures an achievement by the level number in CacheManager.
 */
#include "game/ui/LevelCompletedAchievement.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int LevelCompletedAchievement::CurrentCount() const { return CacheManager::GetLevel(); }

void LevelCompletedAchievement::ReadFields(SettingsReader& reader) {
    GameAchievement::ReadFields(reader);
    reader.Read("NumberOfLevelCompleted", _numberOfLevelCompleted);
}

// With 10 required and a stored level of 7 this gives 3; at level 12 the difference of -2 becomes
// 0.
int LevelCompletedAchievement::RemainingLevelsToUnlock() const {
    const int remaining = _numberOfLevelCompleted - CacheManager::GetLevel();
    return remaining > 0 ? remaining : 0;
}
