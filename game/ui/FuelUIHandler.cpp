/*
 * Refreshes the fuel bar and the low-fuel warning from the player's current fuel. Both marks are
 * worked out from the settings on each refresh, so an upgrade shows without any notification.
 */
#include "game/ui/FuelUIHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/Player.h"
#include "game/settings/GameSettings.h"

namespace {

int CurrentFuel() {
    GameManager* game = ObjectExtensions::GameManager(nullptr);
    ::Player* player = game ? game->Player() : nullptr;
    // No game or no player reads as an empty tank.
    return player ? player->CurrentFuel() : 0;
}

}  // namespace

int FuelUIHandler::FullMark() {
    const GameSettings& settings = ObjectExtensions::GameSettings(nullptr);
    auto fuel = settings.GetPerkData(PerkType::Fuel);
    if (!fuel) return 0;
    auto maxFuel = settings.GetUpgradeData(UpgradeType::MaxFuel);
    // The upgrade's value counts as extra levels on top of the perk's own maximum: a value of 2
    // and a maximum of 10 give the fuel value at level 12.
    const int top = static_cast<int>(std::floor(maxFuel ? maxFuel->GetCurrentValue() : 0.0f)) + fuel->GetMaxLevel();
    return static_cast<int>(std::floor(fuel->GetValue(top)));
}

int FuelUIHandler::WarningThreshold() {
    const GameSettings& settings = ObjectExtensions::GameSettings(nullptr);
    auto fuel = settings.GetPerkData(PerkType::Fuel);
    if (!fuel) return 0;
    // Rounded down: an initial value of 50 with a factor of 0.25 gives 12, so the warning shows at
    // 12 and below.
    return static_cast<int>(std::floor(fuel->GetInitialValue() * settings.LogicFuelWarningPercentageOfInitialValue));
}

void FuelUIHandler::Refresh() {
    const int fuel = CurrentFuel();
    if (_fuelBarForeground) {
        const int full = FullMark();
        // A full mark of 0, as when the fuel perk is missing, would otherwise divide by zero.
        _fuelBarForeground->SetFillAmount(full > 0 ? static_cast<float>(fuel) / static_cast<float>(full) : 0.0f);
    }
    if (_lowFuelWarningObject) {
        const bool low = fuel <= WarningThreshold();
        if (_lowFuelWarningObject->activeSelf() != low) _lowFuelWarningObject->SetActive(low);
    }
}
