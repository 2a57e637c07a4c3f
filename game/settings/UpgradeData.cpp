/*
 * Binds an item's level to the CacheManager entry for its UpgradeType: reads are clamped to the
 * content's range, and increases add one.
 */
#include "game/settings/UpgradeData.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

int UpgradeData::CurrentLevel() const { return ClampStoredLevel(CacheManager::GetUpgradeLevel(UpgradeType)); }

void UpgradeData::IncreaseLevel() const { CacheManager::IncreaseUpgradeLevel(UpgradeType, 1); }

void UpgradeData::ReadFields(SettingsReader& reader) {
    UpgradableItemData::ReadFields(reader);
    reader.ReadEnum("UpgradeType", UpgradeType, &ParseUpgradeType);
}
