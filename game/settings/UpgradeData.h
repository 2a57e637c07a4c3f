#pragma once

#include "game/settings/UpgradableItemData.h"
#include "game/settings/UpgradeType.h"

// A permanent upgrade of one type; its level is the store's upgrade level, never reset.
class UpgradeData : public UpgradableItemData {
public:
    static constexpr const char* kKind = "UpgradeData";

    ::UpgradeType UpgradeType = ::UpgradeType::MaxFuel;

    int CurrentLevel() const override;
    void IncreaseLevel() const override;

    void ReadFields(SettingsReader& reader) override;
};
