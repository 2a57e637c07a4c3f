/*
 * Links a read-only perk record to its stored level, clamping the level when read and raising it
 * by one per purchase.
 */
#include "game/settings/PerkData.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int PerkData::CurrentLevel() const { return ClampStoredLevel(CacheManager::GetPerkLevel(PerkType)); }

void PerkData::IncreaseLevel() const { CacheManager::IncreasePerkLevel(PerkType, 1); }

void PerkData::ReadFields(SettingsReader& reader) {
    UpgradableItemData::ReadFields(reader);
    reader.ReadEnum("PerkType", PerkType, &ParsePerkType);
}
