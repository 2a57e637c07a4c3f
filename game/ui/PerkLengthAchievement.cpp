/*
 * Counts an achievement by the total length-perk level in CacheManager, against a required level
 * read after the base class's fields.
 */
#include "game/ui/PerkLengthAchievement.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int PerkLengthAchievement::CurrentCount() const { return CacheManager::GetTotalPerkLevel(PerkType::Length); }

void PerkLengthAchievement::ReadFields(SettingsReader& reader) {
    GameAchievement::ReadFields(reader);
    reader.Read("PerkLengthLevel", _perkLengthLevel);
}
