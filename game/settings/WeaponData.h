#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/settings/SettingsAsset.h"
#include "game/settings/SkinData.h"

// A weapon and its skins; the first skin is its free default.
class WeaponData : public SettingsAsset {
public:
    static constexpr const char* kKind = "WeaponData";

    std::string ID;
    std::string WeaponTemplate;  // name of the weapon template the player builds
    std::vector<std::shared_ptr<const SkinData>> SkinDatas;

    void ReadFields(SettingsReader& reader) override;
};
