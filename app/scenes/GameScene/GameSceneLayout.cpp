/*
 * Fits a level's picture into the layout's box without changing its proportions and derives the
 * size of a pixel and the grain of its fluid from that fit.
 */
#include "app/scenes/GameScene/GameSceneLayout.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

namespace {

// A 64-pixel picture's cell: the finest fluid the physics handles as well as the coarse.
constexpr float kFinestDrop = GameSceneLayout::PictureWidth / 64.0f;

}  // namespace

PicturePlacement GameSceneLayout::PlacePicture(const LevelData* level, const GameSettings& settings) {
    // At least 1, so a zero setting cannot divide by zero.
    const float cell = 1.0f / static_cast<float>(std::max(1, settings.LogicTargetResolutionDefault));
    const Texture2D* texture = level ? level->Texture.get() : nullptr;
    const glm::vec2 local = texture ? glm::vec2(texture->width(), texture->height()) * cell : glm::vec2(0.0f);
    PicturePlacement placement;
    const glm::vec2 box{PictureWidth, PictureHeight};
    // At 100 pixels a unit, 100 by 50 pixels measure 1 by 0.5: scale 8, size 8 by 4, bottom at y =
    // 2.
    placement.scale = local.x > 0.0f && local.y > 0.0f ? std::min(box.x / local.x, box.y / local.y) : 1.0f;
    placement.size = local * placement.scale;
    placement.cellSize = cell * placement.scale;
    placement.origin = {-placement.size.x * 0.5f, PictureBottom + (box.y - placement.size.y) * 0.5f};
    placement.fluid = FluidGrain::For(placement.cellSize, kFinestDrop);
    return placement;
}
