#pragma once

#include "game/settings/PerkData.h"
#include "game/ui/UpgradableItemUI.h"

// A perk shop row: the cheapest perk out of reach may carry the video offer. Bombs on a level
// without any say so on the row; they stay for sale, as every perk does.
class PerkUpgradeUI : public UpgradableItemUI<PerkData> {
public:
    using UpgradableItemUI::UpgradableItemUI;

    static constexpr const char* NoBombsNote = "No bombs here";

protected:
    void OnItemPurchased() override;
    bool ShouldShowAdsButton() override;
    std::string DescribeGain(const Gauge& before, const Gauge& after) const override;
    std::string Note() const override;
};
