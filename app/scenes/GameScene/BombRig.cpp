#include "app/scenes/GameScene/BombRig.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/BombTemplate.h"
#include "engine/core/GameObject.h"
#include "game/play/Bomb.h"
#include "game/play/BombGenerator.h"
#include "game/play/BombManager.h"
#include "game/play/MainTargetGenerator.h"

namespace {

// Falling bombs start this far above the picture's top edge, out of view even when the play
// camera has risen as far as its confiner lets it.
constexpr float kLaneHeight = 12.0f;

}  // namespace

BombManager* BuildBombRig(const PicturePlacement& picture, BombGenerator& generator, MainTargetGenerator& picturesMain) {
    generator.transform().SetParent(&picturesMain.transform(), false);
    generator.transform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    generator.SetBombTemplate(BombTemplate());

    const float laneY = picture.origin.y + picture.size.y + kLaneHeight;
    GameObject* lane = GameObject::Create("BombLane");
    GameObject* left = GameObject::Create("LaneBorderLeft", &lane->transform());
    left->transform().SetPosition({picture.origin.x + picture.cellSize * 6.0f, laneY, -0.05f});
    GameObject* right = GameObject::Create("LaneBorderRight", &lane->transform());
    right->transform().SetPosition({picture.origin.x + picture.size.x - picture.cellSize * 6.0f, laneY, -0.05f});
    auto* manager = lane->AddComponent<BombManager>();
    manager->SetLaneBorders(&left->transform(), &right->transform());
    return manager;
}
