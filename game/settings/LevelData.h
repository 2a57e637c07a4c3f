#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "game/settings/SettingsAsset.h"

class Texture2D;

// One level: its picture, and optionally a hard layer and the places of static bombs.
class LevelData : public SettingsAsset {
public:
    static constexpr const char* kKind = "LevelData";

    bool UseLevelSpecificMeltMaterial = false;
    std::string MeltMaterial;  // material name
    bool UseLevelSpecificHeatColor = false;
    Color HeatColor;
    std::shared_ptr<Texture2D> Texture;
    std::shared_ptr<Texture2D> BombTexture;        // none: no static bombs
    std::shared_ptr<Texture2D> HardTargetTexture;  // none: no hard targets

    // False when the picture is missing, too large or holds nothing to melt.
    bool playable() const { return _playable; }

    void ReadFields(SettingsReader& reader) override;

private:
    bool _playable = false;
};
