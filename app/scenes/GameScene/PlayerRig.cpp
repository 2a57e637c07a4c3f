/*
 * Assembles the arm and its controls out of separate scene objects. The aim target and the IK
 * manager both start at the arm's base; the manager follows the target, and the player receives
 * the manager together with the joint and arm templates. The base sprite is decoration and is not
 * linked to any of them.
 */
#include "app/scenes/GameScene/PlayerRig.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/FlameSound.h"
#include "game/play/IKJoint.h"
#include "game/play/IKManager.h"
#include "game/play/Player.h"
#include "game/play/PlayerTarget.h"

namespace {

// Joints turn about their local Y and reach along their local X: X points up the screen and Y
// into it, so an unbent arm stands straight up and every turn stays in the picture's plane.
glm::quat ChainFrame() {
    const glm::vec3 x{0.0f, 1.0f, 0.0f};
    const glm::vec3 y{0.0f, 0.0f, 1.0f};
    // The cross product is (1, 0, 0), so the three columns form a right-handed, unit-length basis.
    // quat_cast needs that: a mirrored or scaled matrix has no matching rotation.
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

void BuildArmBase(glm::vec3 position) {
    GameObject* base = GameObject::Create("ArmBase");
    // Shifted down from the arm's root; the draw order is set by sortingOrder below.
    base->transform().SetPosition(position + glm::vec3(0.0f, -0.6f, 0.1f));
    base->transform().SetLocalScale(glm::vec3(4.0f, 2.4f, 1.0f));
    auto* renderer = base->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(Texture2D::LoadResource("sprites/arm_joint")));
    renderer->color = Color(0.55f, 0.58f, 0.68f, 1.0f);
    renderer->sortingOrder = GameSceneLayout::Order::ArmBase;
}

}  // namespace

Player* BuildPlayerRig() {
    const glm::vec3 base{GameSceneLayout::ArmBase, 0.0f};
    auto* target = GameObject::Create("PlayerTarget")->AddComponent<PlayerTarget>();
    target->transform().SetPosition(base);
    GameObject* managerObject = GameObject::Create("IKManager");
    managerObject->transform().SetPosition(base);
    managerObject->transform().SetRotation(ChainFrame());
    auto* manager = managerObject->AddComponent<IKManager>();
    // The target is set before the manager goes to the player, so the player gets a manager that
    // already has its aim point.
    manager->SetPlayerTarget(target);
    GameObject* object = GameObject::Create("Player");
    auto* player = object->AddComponent<Player>();
    player->SetParts(WeaponTemplates::JointAndArm(), manager);
    object->AddComponent<FlameSound>();
    BuildArmBase(base);
    return player;
}
