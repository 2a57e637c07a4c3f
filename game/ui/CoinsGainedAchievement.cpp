/*
 * Supplies the cached coin total as the player's count and reads the required amount after the
 * base fields.
 */
#include "game/ui/CoinsGainedAchievement.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int CoinsGainedAchievement::CurrentCount() const { return CacheManager::TotalCoins(); }

void CoinsGainedAchievement::ReadFields(SettingsReader& reader) {
    GameAchievement::ReadFields(reader);
    reader.Read("GainedCoins", _gainedCoins);
}
