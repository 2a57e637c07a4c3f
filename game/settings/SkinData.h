#pragma once

#include <memory>
#include <string>

#include "game/settings/SettingsAsset.h"

class Sprite;

// One look of a weapon: bought with coins, or won by an achievement when `GameAchievement` is set.
class SkinData : public SettingsAsset {
public:
    static constexpr const char* kKind = "SkinData";

    std::string ID = "regular";
    int Price = 10000;
    std::string GameAchievement;  // the achievement record's name; empty: bought, not won
    bool ShowUnlockUI = true;
    bool ShowUnlockProgressUI = true;
    std::shared_ptr<Sprite> ArmSprite;
    std::shared_ptr<Sprite> JointSprite;
    std::string Name;
    std::shared_ptr<Sprite> SpriteUI;
    std::shared_ptr<Sprite> SpriteProgressUI;

    void ReadFields(SettingsReader& reader) override;
};

class BlowtorchSkinData : public SkinData {
public:
    static constexpr const char* kKind = "BlowtorchSkinData";

    std::shared_ptr<Sprite> BlowtorchSprite;
    std::string FlameParticleEffecTemplate;  // effect template names
    std::string FlameDamageParticleEffecTemplate;

    void ReadFields(SettingsReader& reader) override;
};

class WheelOfFireSkinData : public SkinData {
public:
    static constexpr const char* kKind = "WheelOfFireSkinData";

    std::shared_ptr<Sprite> GunSprite;
    std::string FlameParticleEffecTemplate;
    std::string FlameDamageParticleEffecTemplate;
    std::shared_ptr<Sprite> WheelSprite;

    void ReadFields(SettingsReader& reader) override;
};
