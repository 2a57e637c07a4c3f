#pragma once

#include "game/settings/SettingsAsset.h"

// The game's side of a quality tier.
class GameQualityProfile : public SettingsAsset {
public:
    static constexpr const char* kKind = "GameQualityProfile";

    // Game time one frame may advance at most; a slow frame beyond it slows the game down
    // instead of running more physics steps to catch up.
    float MaximumAllowedTimestep = 0.3333333f;

    void ReadFields(SettingsReader& reader) override;
};
