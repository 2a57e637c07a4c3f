#include "game/ui/PerkUpgradeUI.h"

#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

void PerkUpgradeUI::OnItemPurchased() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnPerkPurchased(Item());
}

bool PerkUpgradeUI::ShouldShowAdsButton() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    std::vector<const UpgradableItemData*> items;
    for (const auto& perk : settings.AvailablePerks()) items.push_back(perk.get());
    return settings.ShouldShowAdsButtonForUpgradableItem(Item(), items, settings.PerkMaxRemainingCoinsForAdsPercentage);
}
