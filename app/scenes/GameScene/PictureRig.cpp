/*
 * Chooses the level to play and builds the objects that draw it. The backdrop is made first, then
 * the hard and the main generator, which share one fluid particle template and one placement. Both
 * generators are returned for the caller to wire up; the backdrop is not.
 */
#include "app/scenes/GameScene/PictureRig.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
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
#include "game/settings/LevelSettings.h"

std::shared_ptr<const LevelData> LevelShownBy(const LevelSettings& levels, const DebugSettings& debug) {
    if (Application::isDevelopmentBuild() && debug.UseDebugLevel) return debug.DebugLevelData;
    // An empty list gives a null pointer, so callers must be ready for no level. Past this check
    // GetCurrentLevel has to return an index inside Levels.
    if (levels.Levels.empty()) return nullptr;
    return levels.Levels[levels.GetCurrentLevel()];
}

namespace {

// Sets position and uniform scale alike for both generators, so their cells line up; `z` alone
// tells the layers apart.
template <class T>
void Place(T& generator, const PicturePlacement& placement, float z) {
    generator.transform().SetPosition({placement.origin, z});
    generator.transform().SetLocalScale(glm::vec3(placement.scale));
}

void BuildBackdrop(const PicturePlacement& placement) {
    GameObject* backdrop = GameObject::Create("PictureBackdrop");
    const glm::vec2 margin(0.4f);
    // The placement's origin is a corner, so half the size is added to reach the centre, where the
    // sprite sits.
    backdrop->transform().SetPosition({placement.origin + placement.size * 0.5f, 0.5f});
    auto* renderer = backdrop->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(Texture2D::LoadResource("ui/panel")));
    renderer->drawMode = SpriteDrawMode::Sliced;
    // The margin counts on both sides: a 6 by 8 picture gets a panel of 6.8 by 8.8.
    renderer->SetSize(placement.size + margin * 2.0f);
    renderer->color = Color(1.0f, 1.0f, 1.0f, 0.07f);
    renderer->sortingOrder = GameSceneLayout::Order::Backdrop;
}

}  // namespace

PictureRigParts BuildPictureRig(const PicturePlacement& placement) {
    BuildBackdrop(placement);
    const auto fluid = TargetTemplates::Fluid(placement.fluid.dropSize);
    // The hard layer is made (and counted) first: the main layer's report opens the menu, whose
    // progress bar reads the total once.
    auto* hard = GameObject::Create("HardTargetGenerator")->AddComponent<HardTargetGenerator>();
    hard->SetFluidParticleTemplate(fluid);
    hard->SetCellLook(TargetTemplates::HardCellLook(), GameSceneLayout::Order::HardPicture);
    Place(*hard, placement, -0.05f);
    auto* main = GameObject::Create("MainTargetGenerator")->AddComponent<MainTargetGenerator>();
    main->SetFluidParticleTemplate(fluid);
    main->SetCellLook(TargetTemplates::MainCellLook(), GameSceneLayout::Order::Picture);
    Place(*main, placement, 0.0f);
    return {hard, main};
}
