/*
 * Fills the debug switches from a settings reader, with each key spelled as its field and limits
 * passed along for the numbers.
 */
#include "game/settings/DebugSettings.h"

#include "game/settings/SettingsReader.h"

void DebugSettings::ReadFields(SettingsReader& reader) {
    reader.Read("HideCursor", HideCursor);
    reader.Read("CustomFrameRate", CustomFrameRate, 1, 1000);
    reader.Read("UseDebugLevel", UseDebugLevel);
    reader.ReadRecord("DebugLevelData", DebugLevelData);
    reader.Read("UnlockAllSkins", UnlockAllSkins);
    reader.Read("UseCustomPerkSize", UseCustomPerkSize);
    reader.Read("CustomPerkSize", CustomPerkSize, 0.0f, 100.0f);
    reader.Read("ShowFlameCollider", ShowFlameCollider);
    reader.Read("DebugFlameCollider", DebugFlameCollider);
    reader.Read("ShowAddCoinsButton", ShowAddCoinsButton);
    // The upper limit of one billion still fits a 32-bit int.
    reader.Read("CoinsToAdd", CoinsToAdd, 0, 1000000000);
}
