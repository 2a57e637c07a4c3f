/*
 * Loads the time-step limit from the settings under the field's own name.
 */
#include "game/device/GameQualityProfile.h"

#include "game/settings/SettingsReader.h"

void GameQualityProfile::ReadFields(SettingsReader& reader) {
    reader.Read("MaximumAllowedTimestep", MaximumAllowedTimestep);
}
