/*
 * Fills the DrawIt tuning from a SettingsReader, pairing each member with a key of the same name.
 */
#include "drawit/DrawItGameSettings.h"

#include "game/settings/SettingsReader.h"

// The keys are plain strings, so renaming a member does not rename its key; stored settings must
// be changed along with the text here.
void DrawItGameSettings::ReadFields(SettingsReader& reader) {
    reader.Read("CameraLevelIdleDuration", CameraLevelIdleDuration);
    reader.Read("CameraLevelStartedDuration", CameraLevelStartedDuration);
    reader.Read("PlayerSpeed", PlayerSpeed);
    reader.ReadRecords("Levels", Levels);
    reader.Read("ResourcesCollectDelay", ResourcesCollectDelay);
    reader.Read("FloorHintOpacity", FloorHintOpacity);
    reader.Read("HintRotationSpeed", HintRotationSpeed);
    reader.Read("HintColorHideDistance", HintColorHideDistance);
    reader.Read("HintCargoHideDistance", HintCargoHideDistance);
    reader.Read("SingleColorMode", SingleColorMode);
    reader.Read("AutoSave", AutoSave);
    reader.Read("AutoSaveSeconds", AutoSaveSeconds);
    reader.Read("DebugMode", DebugMode);
    reader.ReadRecord("DebugLevel", DebugLevel);
}
