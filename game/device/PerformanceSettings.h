#pragma once

#include "game/settings/SettingsAsset.h"

// When the game counts as too slow, and whether the frame rate is shown (development builds).
class PerformanceSettings : public SettingsAsset {
public:
    static constexpr const char* kKind = "PerformanceSettings";

    bool ShowFPS = false;
    // Not consulted: the low-performance check always runs.
    bool EnableAdaptiveQuality = true;
    float LowPerformanceTimeThreshold = 5.0f;
    float LowPerformanceFPSThreshold = 25.0f;

    void ReadFields(SettingsReader& reader) override;
};
