/*
 * Supplies the perk-specific parts of a shop row built on UpgradableItemUI: passing a purchase on
 * to GameManager, deciding on the ads button, and wording the gain and the note.
 */
#include "game/ui/PerkUpgradeUI.h"

#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/BombGenerator.h"
#include "game/settings/GameSettings.h"
#include "game/ui/PurchaseGain.h"

void PerkUpgradeUI::OnItemPurchased() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnPerkPurchased(Item());
}

bool PerkUpgradeUI::ShouldShowAdsButton() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    // The settings judge this perk against all available ones, so the whole list is passed; its
    // raw pointers own nothing.
    std::vector<const UpgradableItemData*> items;
    for (const auto& perk : settings.AvailablePerks()) items.push_back(perk.get());
    return settings.ShouldShowAdsButtonForUpgradableItem(Item(), items, settings.PerkMaxRemainingCoinsForAdsPercentage);
}

std::string PerkUpgradeUI::DescribeGain(const Gauge& before, const Gauge& after) const {
    return PurchaseGain::OfPerk(Item().PerkType, before.value, after.value);
}

std::string PerkUpgradeUI::Note() const {
    if (Item().PerkType != PerkType::Bomb) return "";
    const GameManager* game = ObjectExtensions::GameManager(this);
    const BombGenerator* bombs = game ? game->BombGenerator() : nullptr;
    // Only a known count of 0 gives the note; a missing game or generator gives none.
    return bombs && bombs->StaticBombCount() == 0 ? NoBombsNote : "";
}
