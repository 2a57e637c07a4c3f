/*
 * Holds the adjustable values of the DrawIt mode; the initial values here serve as defaults when a
 * scene supplies no settings.
 */
#pragma once

#include <memory>
#include <vector>

#include "drawit/DrawItLevelData.h"
#include "game/settings/SettingsAsset.h"

// The DrawIt mode's tuning.
class DrawItGameSettings : public SettingsAsset {
public:
    static constexpr const char* kKind = "DrawItGameSettings";

    float CameraLevelIdleDuration = 1.0f;
    float CameraLevelStartedDuration = 3.0f;  // seconds of overview before play
    float PlayerSpeed = 7.0f;                 // turning rate of the character
    // Order matters: the stored level index is a position in this list, so inserting or moving a
    // picture can change which one opens.
    std::vector<std::shared_ptr<const DrawItLevelData>> Levels;
    float ResourcesCollectDelay = 0.2f;
    float FloorHintOpacity = 0.2f;
    float HintRotationSpeed = 7.0f;
    float HintColorHideDistance = 5.0f;
    float HintCargoHideDistance = 1.0f;
    bool SingleColorMode = false;
    bool AutoSave = true;
    int AutoSaveSeconds = 10;
    bool DebugMode = false;
    std::shared_ptr<const DrawItLevelData> DebugLevel;

    void ReadFields(SettingsReader& reader) override;
};
