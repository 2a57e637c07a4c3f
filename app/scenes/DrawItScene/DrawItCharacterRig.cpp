/*
 * Assembles the DrawIt character from coloured cubes and wires it for play. The limbs hang from
 * pivots which a single looping animation state turns, reading the movement parameter and the
 * rig's weight each time it is sampled. The voxel stack rides on the back as a child, while the
 * counter and the hints are separate objects that follow the character. DrawItPlayer receives
 * these parts at the end, so they must exist by then.
 */
#include "app/scenes/DrawItScene/DrawItCharacterRig.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "app/scenes/DrawItScene/DrawItSceneLayout.h"
#include "app/scenes/FontTheme.h"
#include "app/templates/DrawItTemplates.h"
#include "drawit/DrawItPlayer.h"
#include "drawit/Follow.h"
#include "drawit/LookAtCamera.h"
#include "drawit/ResourceContainer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using L = DrawItSceneLayout;

constexpr Color kShirt{0.20f, 0.62f, 0.72f, 1.0f};
constexpr Color kTrousers{0.22f, 0.25f, 0.42f, 1.0f};
constexpr Color kSkin{0.98f, 0.80f, 0.64f, 1.0f};
constexpr Color kHair{0.36f, 0.22f, 0.14f, 1.0f};
constexpr Color kEyes{0.12f, 0.12f, 0.16f, 1.0f};
constexpr Color kStrap{0.55f, 0.37f, 0.24f, 1.0f};
// Shared by the stack's placement and CounterLift, so the two stay in step when it changes.
constexpr float kStackBase = 0.55f;  // height of the stack's first layer on the back

Transform& Part(const char* name, Transform& parent, glm::vec3 position) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(position);
    return object->transform();
}

void Box(const char* name, Transform& parent, glm::vec3 position, glm::vec3 size, Color color) {
    Transform& box = Part(name, parent, position);
    // The scale goes on the box's own transform, a leaf, so its parent and neighbours are not
    // stretched.
    box.SetLocalScale(size);
    box.gameObject().AddComponent<MeshRenderer>(MeshKind::Cube)->material().SetColor(color);
}

// A limb hangs from its pivot (hip or shoulder), so turning the pivot swings it.
Transform& Limb(const char* name, Transform& parent, glm::vec3 pivot, glm::vec3 size, Color color) {
    Transform& joint = Part(name, parent, pivot);
    // Half the height down puts the box's top at the pivot. A leg with pivot and height both 0.62
    // reaches exactly to the ground at 0.
    Box("Box", joint, {0.0f, -size.y * 0.5f, 0.0f}, size, color);
    return joint;
}

struct Figure {
    Transform* body = nullptr;
    Transform* legs[2] = {};
    Transform* arms[2] = {};
};

// The face looks along +z: the eyes straddle the head's front at 0.24 and stand slightly proud of
// it, while the strap lies behind the torso on -z.
Figure BuildFigure(Transform& root) {
    Figure figure;
    figure.body = &Part("Model", root, glm::vec3(0.0f));
    Transform& body = *figure.body;
    figure.legs[0] = &Limb("LegL", body, {-0.17f, 0.62f, 0.0f}, {0.24f, 0.62f, 0.3f}, kTrousers);
    figure.legs[1] = &Limb("LegR", body, {0.17f, 0.62f, 0.0f}, {0.24f, 0.62f, 0.3f}, kTrousers);
    Box("Torso", body, {0.0f, 0.98f, 0.0f}, {0.66f, 0.74f, 0.42f}, kShirt);
    Box("Strap", body, {0.0f, 1.0f, -0.23f}, {0.5f, 0.5f, 0.06f}, kStrap);
    Box("Head", body, {0.0f, 1.62f, 0.0f}, {0.52f, 0.5f, 0.48f}, kSkin);
    Box("Hair", body, {0.0f, 1.9f, -0.03f}, {0.56f, 0.14f, 0.54f}, kHair);
    Box("EyeL", body, {-0.12f, 1.66f, 0.245f}, {0.08f, 0.1f, 0.02f}, kEyes);
    Box("EyeR", body, {0.12f, 1.66f, 0.245f}, {0.08f, 0.1f, 0.02f}, kEyes);
    figure.arms[0] = &Limb("ArmL", body, {-0.43f, 1.3f, 0.0f}, {0.18f, 0.6f, 0.22f}, kShirt);
    figure.arms[1] = &Limb("ArmR", body, {0.43f, 1.3f, 0.0f}, {0.18f, 0.6f, 0.22f}, kShirt);
    return figure;
}

// The walk: legs and arms swing with the "Movement" value; the carrying pose raises both arms
// over the shoulders to hold the stack, as much as the rig's weight says.
void AddWalk(Animator& animator, const Rig& rig, Figure figure) {
    animator.AddParameter(DrawItPlayer::MOVEMENT, AnimatorControllerParameterType::Float);
    // The clip keeps references to the animator and rig, which must live as long as it is sampled;
    // figure is copied because the caller's own is a local variable.
    animator.AddState("Walk", AnimationClip(0.6f, true, [&animator, &rig, figure](float t) {
        const float move = std::clamp(animator.GetFloat(DrawItPlayer::MOVEMENT), 0.0f, 1.0f);
        // At full movement the angle peaks at 38 degrees; at zero the legs hang straight.
        const float swing = std::sin(t * 6.2831853f) * glm::radians(38.0f) * move;
        const glm::vec3 x{1, 0, 0};
        figure.legs[0]->SetLocalRotation(glm::angleAxis(swing, x));
        figure.legs[1]->SetLocalRotation(glm::angleAxis(-swing, x));
        // At weight 1 the arms are raised 150 degrees and do not swing; at 0.5 they are at 75 with
        // half the swing. Each arm swings against the leg on its side.
        const float carry = rig.weight() * glm::radians(150.0f);
        figure.arms[0]->SetLocalRotation(glm::angleAxis(carry - swing * (1.0f - rig.weight()), x));
        figure.arms[1]->SetLocalRotation(glm::angleAxis(carry + swing * (1.0f - rig.weight()), x));
        // The absolute sine lifts the body twice per cycle, by up to 0.06, when the legs are
        // widest apart.
        figure.body->SetLocalPosition({0.0f, std::abs(std::sin(t * 6.2831853f)) * 0.06f * move, 0.0f});
    }));
}

// Keeps the counter clear of the top of the stack, however tall it grows.
class CounterLift final : public Component {
public:
    CounterLift(Follow& follow, const ResourceContainer& stack) : _follow(&follow), _stack(&stack) {}

    void Update() override {
        if (!_follow || !_stack) return;
        // Rounds up to whole layers of six: 0 voxels give 0, 6 give 1 and 7 give 2, which puts the
        // top at 1.55.
        const int layers = (_stack->Count() + 5) / 6;
        const float top = kStackBase + 0.5f * static_cast<float>(layers);
        // CounterHeight is the lower limit, so a low stack leaves the counter where BuildCounter
        // put it.
        _follow->SetOffset({0.0f, std::max(L::CounterHeight, top + L::CounterOverStack), 0.0f});
    }

private:
    Ref<Follow> _follow;
    const ResourceContainer* _stack;  // the character's: both go with the scene
};

TextMesh* BuildCounter(GameObject& character, const ResourceContainer& stack) {
    GameObject* counter = GameObject::Create("StackCounter");
    auto* follow = counter->AddComponent<Follow>();
    follow->SetTarget(&character);
    follow->SetOffset({0.0f, L::CounterHeight, 0.0f});
    counter->AddComponent<CounterLift>(*follow, stack);
    Transform& facing = Part("FacingCamera", counter->transform(), glm::vec3(0.0f));
    facing.gameObject().AddComponent<LookAtCamera>();
    // Text reads from its -z side; the object's +z faces the camera.
    Transform& label = Part("Text", facing, glm::vec3(0.0f));
    label.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto* text = label.gameObject().AddComponent<TextMesh>();
    text->font = &FontTheme::For(TextRole::Display);  // its fallbacks hold the CJK of the full-stack sign
    text->fontSize = 0.5f;
    text->color = Color::white();
    text->outlineColor = Color(0.1f, 0.1f, 0.16f, 1.0f);
    text->outlineWidth = 0.08f;
    text->sortingOrder = L::BoardTextOrder;
    return text;
}

}  // namespace

DrawItPlayer* BuildDrawItCharacterRig(std::shared_ptr<const DrawItGlyphs> glyphs) {
    GameObject* character = GameObject::Create("Character");
    Transform& root = character->transform();
    auto* body = character->AddComponent<Rigidbody>();
    // The character is moved by code, not by forces; with the trigger collider it can notice
    // overlaps without being pushed.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* collider = character->AddComponent<BoxCollider>();
    collider->SetSize({0.6f, 1.8f, 0.6f});
    // Half the height, so the box stands on the character's origin.
    collider->SetCenter({0.0f, 0.9f, 0.0f});
    collider->SetIsTrigger(true);

    const Figure figure = BuildFigure(root);
    auto* rig = character->AddComponent<Rig>();
    // The arms start down, as the carrying pose has no share yet.
    rig->SetWeight(0.0f);
    auto* animator = character->AddComponent<Animator>();
    AddWalk(*animator, *rig, figure);

    auto* stack = Part("Stack", root, {-0.5f, kStackBase, -0.42f}).gameObject().AddComponent<ResourceContainer>();
    GameObject* hints = GameObject::Create("Hints");
    auto* ring = hints->AddComponent<Follow>();
    ring->SetTarget(character);
    ring->SetOffset({0.0f, 0.12f, 0.0f});

    auto* player = character->AddComponent<DrawItPlayer>();
    // The glyphs are given up to the hint template here, so the parameter must not be used
    // afterwards.
    player->SetParts({.animator = animator,
                      .rigidBody = body,
                      .rig = rig,
                      .resourcesContainer = stack,
                      .stackCount = BuildCounter(*character, *stack),
                      .directionHintTemplate = DrawItTemplates::Hint(std::move(glyphs)),
                      .hintsParent = &hints->transform()});
    return player;
}
