/*
 * Raises the fuel perk's level limit by the value of the MaxFuel upgrade, or by nothing when that
 * upgrade has no record.
 */
#include "game/settings/FuelPerkData.h"

#include <algorithm>
#include <cmath>

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"

namespace {

float ExtraLevels(const FuelPerkData& perk) {
    const auto maxFuel = ObjectExtensions::GameSettings(&perk).GetUpgradeData(UpgradeType::MaxFuel);
    return maxFuel ? maxFuel->GetCurrentValue() : 0.0f;
}

}  // namespace

bool FuelPerkData::HasReachedMaxLevel() const {
    return static_cast<float>(GetMaxLevel()) + ExtraLevels(*this) <= static_cast<float>(CurrentLevel());
}

// A maximum of 10 plus 2.5 gives 13, the first whole level at which HasReachedMaxLevel is true.
int FuelPerkData::LevelCap() const {
    const float cap = std::ceil(static_cast<float>(GetMaxLevel()) + ExtraLevels(*this));
    return cap >= 0.0f ? static_cast<int>(std::min(cap, 1.0e6f)) : 0;
}
