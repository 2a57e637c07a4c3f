/*
 * Clears the placeholder rows before adding real ones, which go under the panel's own transform
 * when no content transform was given.
 */
#include "game/ui/UpgradePanelUI.h"

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/ui/ShopRows.h"
#include "game/ui/UpgradeUI.h"

void UpgradePanelUI::Start() {
    Transform& content = _contentTransform ? *_contentTransform : transform();
    ShopRows::DestroyPlaceholders(content);
    for (const auto& upgrade : ObjectExtensions::GameSettings(this).AvailableUpgrades())
        if (UpgradeUI* row = Instantiate(_upgradeUITemplate, &content)) row->Setup(upgrade);
}
