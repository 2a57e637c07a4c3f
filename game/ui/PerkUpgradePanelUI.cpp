/*
 * Fills the perk list once, at Start. Placeholders must go before the loop, as clearing takes the
 * panel's children, new rows included.
 */
#include "game/ui/PerkUpgradePanelUI.h"

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/ui/PerkUpgradeUI.h"
#include "game/ui/ShopRows.h"

void PerkUpgradePanelUI::Start() {
    ShopRows::DestroyPlaceholders(transform());
    for (const auto& perk : ObjectExtensions::GameSettings(this).AvailablePerks())
        if (PerkUpgradeUI* row = Instantiate(_perkUpgradeUITemplate, &transform())) row->Setup(perk);
}
