#pragma once

#include <memory>
#include <string>

#include "game/settings/LevelData.h"
#include "game/settings/SettingsAsset.h"

// Switches that act only in development builds (`--dev`).
class DebugSettings : public SettingsAsset {
public:
    static constexpr const char* kKind = "DebugSettings";

    bool HideCursor = false;
    int CustomFrameRate = 60;
    bool UseDebugLevel = false;
    std::shared_ptr<const LevelData> DebugLevelData;
    bool UnlockAllSkins = false;
    bool UseCustomPerkSize = false;
    float CustomPerkSize = 0.0f;
    bool ShowFlameCollider = false;
    std::string DebugFlameCollider;  // name of the scene's collider shown
    bool ShowAddCoinsButton = false;
    int CoinsToAdd = 5000;

    void ReadFields(SettingsReader& reader) override;
};
