#pragma once

#include "game/settings/PerkData.h"

// The fuel perk: each point of the MaxFuel upgrade's value allows one more level.
class FuelPerkData : public PerkData {
public:
    static constexpr const char* kKind = "FuelPerkData";

    bool HasReachedMaxLevel() const override;
    int LevelCap() const override;
};
