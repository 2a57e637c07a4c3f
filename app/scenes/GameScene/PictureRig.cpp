#include "app/scenes/GameScene/PictureRig.h"

#include <algorithm>

#include "app/scenes/GameScene/GameScene.h"
#include "app/templates/PlayLayers.h"
#include "app/templates/TargetTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/FluidParticle.h"
#include "game/play/HardTargetGenerator.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

namespace {

// A 64-pixel picture's cell: the finest fluid the physics handles as well as the coarse.
constexpr float kFinestDrop = GameSceneLayout::PictureWidth / 64.0f;

}  // namespace

std::shared_ptr<const LevelData> LevelShownBy(const LevelSettings& levels, const DebugSettings& debug) {
    if (Application::isDevelopmentBuild() && debug.UseDebugLevel) return debug.DebugLevelData;
    if (levels.Levels.empty()) return nullptr;
    return levels.Levels[levels.GetCurrentLevel()];
}

PicturePlacement PlacePicture(const LevelData* level, const GameSettings& settings) {
    const float cell = 1.0f / static_cast<float>(std::max(1, settings.LogicTargetResolutionDefault));
    const Texture2D* texture = level ? level->Texture.get() : nullptr;
    const glm::vec2 local = texture ? glm::vec2(texture->width(), texture->height()) * cell : glm::vec2(0.0f);
    PicturePlacement placement;
    const glm::vec2 box{GameSceneLayout::PictureWidth, GameSceneLayout::PictureHeight};
    placement.scale = local.x > 0.0f && local.y > 0.0f ? std::min(box.x / local.x, box.y / local.y) : 1.0f;
    placement.size = local * placement.scale;
    placement.cellSize = cell * placement.scale;
    placement.origin = {-placement.size.x * 0.5f, GameSceneLayout::PictureBottom + (box.y - placement.size.y) * 0.5f};
    placement.fluid = FluidGrain::For(placement.cellSize, kFinestDrop);
    return placement;
}

namespace {

template <class T>
void Place(T& generator, const PicturePlacement& placement, float z) {
    generator.transform().SetPosition({placement.origin, z});
    generator.transform().SetLocalScale(glm::vec3(placement.scale));
}

void BuildBackdrop(const PicturePlacement& placement) {
    GameObject* backdrop = GameObject::Create("PictureBackdrop");
    const glm::vec2 margin(0.4f);
    backdrop->transform().SetPosition({placement.origin + placement.size * 0.5f, 0.5f});
    auto* renderer = backdrop->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(Texture2D::LoadResource("ui/panel")));
    renderer->drawMode = SpriteDrawMode::Sliced;
    renderer->SetSize(placement.size + margin * 2.0f);
    renderer->color = Color(1.0f, 1.0f, 1.0f, 0.07f);
    renderer->sortingOrder = -10;
}

}  // namespace

void BuildPictureRig(const PicturePlacement& placement) {
    BuildBackdrop(placement);
    const auto fluid = TargetTemplates::Fluid(placement.fluid.dropSize);
    // The hard layer is made (and counted) first: the main layer's report opens the menu, whose
    // progress bar reads the total once.
    auto* hard = GameObject::Create("HardTargetGenerator")->AddComponent<HardTargetGenerator>();
    hard->SetFluidParticleTemplate(fluid);
    hard->SetCellLook(TargetTemplates::HardCellLook(), PlayLayers::HardPictureOrder);
    Place(*hard, placement, -0.05f);
    auto* main = GameObject::Create("MainTargetGenerator")->AddComponent<MainTargetGenerator>();
    main->SetFluidParticleTemplate(fluid);
    main->SetCellLook(TargetTemplates::MainCellLook(), PlayLayers::PictureOrder);
    Place(*main, placement, 0.0f);
}
