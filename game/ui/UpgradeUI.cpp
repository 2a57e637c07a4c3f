/*
 * Fills in the steps that the shared shop row leaves open for upgrades: reporting a purchase,
 * deciding on the video offer and describing the gain.
 */
#include "game/ui/UpgradeUI.h"

#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/ui/FuelUIHandler.h"
#include "game/ui/PurchaseGain.h"

void UpgradeUI::OnItemPurchased() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnUpgradePurchased(Item());
}

bool UpgradeUI::ShouldShowAdsButton() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    std::vector<const UpgradableItemData*> items;
    for (const auto& upgrade : settings.AvailableUpgrades()) items.push_back(upgrade.get());
    return settings.ShouldShowAdsButtonForUpgradableItem(Item(), items,
                                                         settings.UpgradeMaxRemainingCoinsForAdsPercentage);
}

// LevelPurchased calls this before and after raising the level, so the fuel full mark is read both
// times and its change can be described along with the value's.
UpgradableItemUI<UpgradeData>::Gauge UpgradeUI::ReadGauge() const {
    return {Item().GetCurrentValue(), FuelUIHandler::FullMark()};
}

std::string UpgradeUI::DescribeGain(const Gauge& before, const Gauge& after) const {
    return PurchaseGain::OfUpgrade(Item().UpgradeType, before.value, after.value, before.extra, after.extra);
}
