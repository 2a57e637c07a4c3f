/*
 * Fills a weapon record from settings, with each of its skins read as a nested record.
 */
#include "game/settings/WeaponData.h"

#include "game/settings/SettingsReader.h"

void WeaponData::ReadFields(SettingsReader& reader) {
    reader.Read("ID", ID);
    reader.Read("WeaponTemplate", WeaponTemplate);
    reader.ReadRecords("SkinDatas", SkinDatas);
}
