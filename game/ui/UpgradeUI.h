#pragma once

#include "game/settings/UpgradeData.h"
#include "game/ui/UpgradableItemUI.h"

// An upgrade shop row: the video offer needs most of the price in hand already.
class UpgradeUI : public UpgradableItemUI<UpgradeData> {
public:
    using UpgradableItemUI::UpgradableItemUI;

protected:
    void OnItemPurchased() override;
    bool ShouldShowAdsButton() override;
    Gauge ReadGauge() const override;
    std::string DescribeGain(const Gauge& before, const Gauge& after) const override;
};
