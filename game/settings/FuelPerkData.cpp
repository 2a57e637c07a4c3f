#include "game/settings/FuelPerkData.h"

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"

bool FuelPerkData::HasReachedMaxLevel() const {
    const auto maxFuel = ObjectExtensions::GameSettings(this).GetUpgradeData(UpgradeType::MaxFuel);
    const float extraLevels = maxFuel ? maxFuel->GetCurrentValue() : 0.0f;
    return static_cast<float>(GetMaxLevel()) + extraLevels <= static_cast<float>(CurrentLevel());
}
