#pragma once

#include <memory>
#include <vector>

#include "game/settings/LevelData.h"
#include "game/settings/SettingsAsset.h"

// The levels in play order, and which one the stored level number plays.
class LevelSettings : public SettingsAsset {
public:
    static constexpr const char* kKind = "LevelSettings";

    int MinimumReplayableLevel = 5;
    std::vector<std::shared_ptr<const LevelData>> Levels;

    // Index into Levels: the list once in order, then a fixed replayable level per level number.
    int GetCurrentLevel() const;
    // The debug level in a development build that asks for it; nullptr when there are no levels.
    std::shared_ptr<const LevelData> GetCurrentLevelData() const;

    void ReadFields(SettingsReader& reader) override;
    std::string Unusable() const override;
};
