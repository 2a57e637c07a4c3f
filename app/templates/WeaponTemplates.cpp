/*
 * Assembles the weapons and the arm joints from nested transforms, sprites and game components.
 * The gun is the shared piece: BuildGun hangs one on a pivot from the sizes in a GunShape, the
 * blowtorch uses one and the wheel four, and SetParts then gives the weapon its guns and pivot. In
 * the gun's space the flame runs along +z, and empty transforms mark where its damage starts and
 * ends. Named and JointAndArm load the sprites before making their closures, which reuse them for
 * each object built.
 */
#include "app/templates/WeaponTemplates.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/Blowtorch.h"
#include "game/play/Gun.h"
#include "game/play/IKJoint.h"
#include "game/play/WheelOfFire.h"

namespace {

// Sprites lie in their object's XY plane; turned a quarter about X, their up runs along the
// parent's Z (a flame's direction, or across an arm) and they face the camera.
constexpr glm::vec3 kFaceCamera{90.0f, 0.0f, 0.0f};
// A muzzle's X runs along its flame, its Z across it (the flame's width).
constexpr glm::vec3 kAlongFlame{0.0f, -90.0f, 0.0f};

std::shared_ptr<Sprite> LoadSprite(const std::string& name) { return Sprite::Create(Texture2D::LoadResource(name)); }

Transform* Child(Transform* parent, const char* name, glm::vec3 position = glm::vec3(0.0f),
                 glm::vec3 euler = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(euler);
    object->transform().SetLocalScale(scale);
    return &object->transform();
}

SpriteRenderer* SpriteChild(Transform* parent, const char* name, std::shared_ptr<Sprite> sprite, int order,
                            glm::vec3 position, glm::vec3 scale) {
    Transform* t = Child(parent, name, position, kFaceCamera, scale);
    auto* renderer = t->gameObject().AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = order;
    return renderer;
}

// Distances are in the gun's own space. The shapes in Named are filled by position, so reordering
// these fields would silently mix up the numbers.
struct GunShape {
    std::shared_ptr<Sprite> sprite;
    float spriteCentre;  // along the flame, from the gun's origin
    float spriteScale;
    float muzzle;        // where the flame starts
    float flameLength;
    float flameWidth;
};

Gun* BuildGun(Transform* pivot, float yaw, const GunShape& shape, LayerMask targetLayer) {
    // The yaw turns the gun about the pivot, and its sprite, muzzle and damage points turn with it
    // as its children.
    Transform* gunTransform = Child(pivot, "Gun", glm::vec3(0.0f), {0.0f, yaw, 0.0f});
    Gun* gun = gunTransform->gameObject().AddComponent<Gun>();
    SpriteRenderer* body = SpriteChild(gunTransform, "GunSprite", shape.sprite, GameSceneLayout::Order::Weapon,
                                       {0.0f, 0.0f, shape.spriteCentre}, glm::vec3(shape.spriteScale));
    // Only z is scaled, which is the flame's width here, so distances along x keep their length.
    // For the blowtorch, with its muzzle at 1.15, damage starts 1.15 + 0.1 = 1.25 from the gun's
    // origin and ends at 1.15 plus the flame length.
    Transform* muzzle = Child(gunTransform, "Muzzle", {0.0f, 0.0f, shape.muzzle}, kAlongFlame,
                              {1.0f, 1.0f, shape.flameWidth});
    Transform* start = Child(muzzle, "DamageStart", {0.1f, 0.0f, 0.0f});
    Transform* end = Child(muzzle, "DamageEnd", {shape.flameLength, 0.0f, 0.0f});
    gun->SetParts({.targetLayer = targetLayer,
                   .muzzleTransform = muzzle,
                   .damageStartTransform = start,
                   .damageEndTransform = end,
                   .gunRenderer = body});
    return gun;
}

// Appends to both camera lists, so calling it twice for a weapon would enter it twice. The entries
// point to the weapon's own transform.
void FrameWeapon(Weapon& weapon, float menuRadius, float followRadius) {
    weapon.CameraMenuTargets()->push_back({&weapon.transform(), 1.0f, menuRadius});
    weapon.CameraFollowTargets()->push_back({&weapon.transform(), 1.0f, followRadius});
}

Blowtorch* BuildBlowtorch(LayerMask targetLayer, const GunShape& torch) {
    GameObject* root = GameObject::Create("Blowtorch");
    auto* blowtorch = root->AddComponent<Blowtorch>();
    Transform* pivot = Child(&root->transform(), "Pivot");
    blowtorch->SetParts(BuildGun(pivot, 0.0f, torch, targetLayer), pivot);
    FrameWeapon(*blowtorch, 3.0f, 5.0f);
    return blowtorch;
}

WheelOfFire* BuildWheelOfFire(LayerMask targetLayer, const std::shared_ptr<Sprite>& wheelSprite,
                              const GunShape& nozzle) {
    GameObject* root = GameObject::Create("WheelOfFire");
    auto* wheel = root->AddComponent<WheelOfFire>();
    Transform* pivot = Child(&root->transform(), "Pivot");
    SpriteRenderer* disc = SpriteChild(pivot, "Wheel", wheelSprite, GameSceneLayout::Order::Wheel, glm::vec3(0.0f),
                                       glm::vec3(1.4f));
    std::vector<Gun*> guns;
    // The guns stand at 0, 90, 180 and 270 degrees under the same pivot as the disc, so turning
    // the pivot turns them all together.
    for (int k = 0; k < 4; ++k) guns.push_back(BuildGun(pivot, 90.0f * k, nozzle, targetLayer));
    wheel->SetParts(disc, std::move(guns), pivot);
    FrameWeapon(*wheel, 3.0f, 5.0f);
    return wheel;
}

}  // namespace

// The skins put their own sprites on at the weapon's start; these are what shows before.
std::vector<std::pair<std::string, Template<GameObject>>> WeaponTemplates::Named(LayerMask targetLayer) {
    const GunShape torch{LoadSprite("sprites/weapons/blowtorch_regular"), 0.55f, 1.0f, 1.15f,
                         BlowtorchFlameLength, 1.2f};
    const GunShape nozzle{LoadSprite("sprites/weapons/wheeloffire_gun_regular"), 0.95f, 1.1f, 1.3f,
                          WheelOfFireFlameLength, 0.8f};
    auto wheelSprite = LoadSprite("sprites/weapons/wheeloffire_regular");
    return {{"Blowtorch", [targetLayer, torch] { return &BuildBlowtorch(targetLayer, torch)->gameObject(); }},
            {"WheelOfFire", [targetLayer, wheelSprite, nozzle] {
                 return &BuildWheelOfFire(targetLayer, wheelSprite, nozzle)->gameObject();
             }}};
}

Template<IKJoint> WeaponTemplates::JointAndArm() {
    auto knuckleSprite = LoadSprite("sprites/arms/arm_joint_regular");
    auto segmentSprite = LoadSprite("sprites/arms/arm_segment_regular");
    return Template<IKJoint>([knuckleSprite, segmentSprite] {
        GameObject* root = GameObject::Create("Joint");
        auto* joint = root->AddComponent<IKJoint>();
        SpriteRenderer* knuckle = SpriteChild(&root->transform(), "JointSprite", knuckleSprite,
                                              GameSceneLayout::Order::Joint, glm::vec3(0.0f), glm::vec3(2.2f));
        // The arm has a transform of its own, so turning it about the joint carries the segment
        // and the next socket along and leaves the knuckle as it is.
        Transform* armRoot = Child(&root->transform(), "Arm");
        const float thickness = 2.2f;
        // The sprite is turned about X, so its x still runs along the arm and its y across it. Its
        // centre, its x scale and the socket below all come from ArmSegmentLength and change
        // together: a length of 2 would put the centre at 1 and the socket at 2.
        SpriteRenderer* segment = SpriteChild(armRoot, "ArmSprite", segmentSprite,
                                              GameSceneLayout::Order::Arm, {ArmSegmentLength * 0.5f, 0.0f, 0.0f},
                                              {ArmSegmentLength / 1.28f, thickness, 1.0f});
        Transform* socket = Child(armRoot, "NextJointSocket", {ArmSegmentLength, 0.0f, 0.0f});
        joint->SetParts({.arm = &armRoot->gameObject(),
                         .armRoot = armRoot,
                         .nextJointSocketTransform = socket,
                         .armSpriteRenderer = segment,
                         .jointSpriteRenderer = knuckle});
        return joint;
    });
}
