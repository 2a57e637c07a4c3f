#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "game/play/FluidGrain.h"

class DebugSettings;
class GameSettings;
class LevelData;
class LevelSettings;

// Where the level's picture sits: scaled to fit the picture box of the layout, centred in it.
struct PicturePlacement {
    glm::vec2 origin{0.0f};  // world position of the picture's bottom-left corner
    float scale = 1.0f;      // world units per local unit of the generators
    glm::vec2 size{0.0f};    // world size of the picture
    float cellSize = 0.0f;   // world size of one main pixel
    FluidGrain fluid;        // its drops: a cell across, or several cells' worth when cells are small
};

// The level the scene plays, chosen as the level settings do (the debug level in a development
// build that asks for it).
std::shared_ptr<const LevelData> LevelShownBy(const LevelSettings& levels, const DebugSettings& debug);

PicturePlacement PlacePicture(const LevelData* level, const GameSettings& settings);

// The main and hard generators with their templates, and a dim backdrop behind the picture.
void BuildPictureRig(const PicturePlacement& placement);
