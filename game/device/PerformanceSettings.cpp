/*
 * Loads the thresholds and switches for performance checks, each under a key equal to its field's
 * name.
 */
#include "game/device/PerformanceSettings.h"

#include "game/settings/SettingsReader.h"

void PerformanceSettings::ReadFields(SettingsReader& reader) {
    reader.Read("ShowFPS", ShowFPS);
    reader.Read("EnableAdaptiveQuality", EnableAdaptiveQuality);
    reader.Read("LowPerformanceTimeThreshold", LowPerformanceTimeThreshold);
    reader.Read("LowPerformanceFPSThreshold", LowPerformanceFPSThreshold);
}
