#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PerkUpgradeUI;

// The perk shop: one row per offered perk, in the offered order, under its own transform.
class PerkUpgradePanelUI : public Component {
public:
    explicit PerkUpgradePanelUI(Template<PerkUpgradeUI> perkUpgradeUITemplate)
        : _perkUpgradeUITemplate(std::move(perkUpgradeUITemplate)) {}

    void Start() override;

private:
    Template<PerkUpgradeUI> _perkUpgradeUITemplate;
};
