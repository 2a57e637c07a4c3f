/*
 * Supplies the cached day streak as the player's count and reads the required number of days after
 * the fields shared by every achievement.
 */
#include "game/ui/ConsecutiveDaysWithLevelCompletedAchievement.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int ConsecutiveDaysWithLevelCompletedAchievement::CurrentCount() const { return CacheManager::GetConsecutiveDaysWithLevelCompleted(); }

void ConsecutiveDaysWithLevelCompletedAchievement::ReadFields(SettingsReader& reader) {
    GameAchievement::ReadFields(reader);
    reader.Read("ConsecutiveDaysWithLevelCompleted", _consecutiveDaysWithLevelCompleted);
}
