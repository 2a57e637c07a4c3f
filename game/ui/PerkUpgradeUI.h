#pragma once

#include "game/settings/PerkData.h"
#include "game/ui/UpgradableItemUI.h"

// A perk shop row: the cheapest perk out of reach may carry the video offer.
class PerkUpgradeUI : public UpgradableItemUI<PerkData> {
public:
    using UpgradableItemUI::UpgradableItemUI;

protected:
    void OnItemPurchased() override;
    bool ShouldShowAdsButton() override;
};
