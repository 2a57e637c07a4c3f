#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UpgradeUI;

// The upgrade shop: one row per offered upgrade, in the offered order, under its content.
class UpgradePanelUI : public Component {
public:
    UpgradePanelUI(Template<UpgradeUI> upgradeUITemplate, Transform* contentTransform)
        : _upgradeUITemplate(std::move(upgradeUITemplate)), _contentTransform(contentTransform) {}

    void Start() override;

private:
    Template<UpgradeUI> _upgradeUITemplate;
    Transform* _contentTransform;
};
