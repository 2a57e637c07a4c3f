#pragma once

#include "game/settings/PerkType.h"
#include "game/settings/UpgradableItemData.h"

// A perk of one type; its level is the store's perk level, reset at the next level.
class PerkData : public UpgradableItemData {
public:
    static constexpr const char* kKind = "PerkData";

    ::PerkType PerkType = ::PerkType::Length;

    int CurrentLevel() const override;
    void IncreaseLevel() const override;

    void ReadFields(SettingsReader& reader) override;
};
