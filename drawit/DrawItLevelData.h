#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "drawit/DrawItLevelId.h"
#include "game/settings/SettingsAsset.h"

class Sprite;
class Texture2D;

// One DrawIt picture: every pixel with some alpha becomes a floor tile.
class DrawItLevelData : public SettingsAsset {
public:
    static constexpr const char* kKind = "DrawItLevelData";

    DrawItLevelId Id = DrawItLevelId::SKELETON;
    int Resolution = 8;  // tiles per 10 world units
    std::shared_ptr<Texture2D> Texture;
    std::shared_ptr<Texture2D> BlurredTexture;

    float StepSize() const;
    // The picture's extent plus one tile.
    glm::vec2 WorldSize() const;
    std::shared_ptr<::Sprite> Sprite() const;
    std::shared_ptr<::Sprite> DisabledSprite() const;

    void ReadFields(SettingsReader& reader) override;
};
