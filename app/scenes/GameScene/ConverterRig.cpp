/*
 * Builds the lower part of the melting scene from the picture's frame and a few sizes.
 * BuildConverterRig derives the mouth, the bottom line and the side limits once and passes them to
 * the helpers, so the chutes, converter, tank, catch-alls, floor and fluid surface line up with
 * one another. Drops fall from the picture, slide down the chutes into the converter's trigger, or
 * end at a catch-all around the edge. The helpers keep no state of their own; what they build
 * lives in the scene, and the converter alone is handed back.
 */
#include "app/scenes/GameScene/ConverterRig.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "app/scenes/FontTheme.h"
#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/CoinTemplate.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/PlayLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "game/play/FluidDestroyer.h"
#include "game/play/FluidRenderer.h"
#include "game/play/GasCylinder.h"
#include "game/play/ResourceConverter.h"
#include "game/play/Tags.h"

namespace {

// Smallest cell of the fluid field in world units; Surface raises smaller results to it.
constexpr float kFluidFieldFinest = 0.025f;

using Order = GameSceneLayout::Order;

// Nearly frictionless, so drops slide down the chutes rather than stick.
const PhysicsMaterial2D kChuteMaterial{0.02f, 0.05f};
// Drops that get this far past the screen's side are lost.
constexpr float kCatchAllMargin = 1.5f;
// Width over height of the portrait screen the layout is made for.
constexpr float kScreenAspect = 9.0f / 16.0f;

// Half the width a portrait screen shows around the picture: at least the picture itself.
float HalfViewWidth(const ConverterRigShape& layout) {
    const float pictureHalf = (layout.pictureMax.x - layout.pictureMin.x) * 0.5f;
    // ScreenBottom is negated to serve as the half-height, so it has to lie below zero. Were it
    // -10, the screen would show 5.625 to each side, which beats the 4 of a picture 8 wide; a
    // picture 14 wide would win with 7.
    return std::max(pictureHalf, -GameSceneLayout::ScreenBottom * kScreenAspect);
}

// A wide converter stays a low trough instead of growing as tall as half its width.
float ConverterHeight(float width) { return std::min(width * 0.5f, 2.4f); }

// Picks the pixels per unit that make the texture come out `worldWidth` wide, with the height
// following the texture's proportions. A texture 256 pixels wide asked to be 2 units wide gets 128
// pixels per unit. The width must not be zero.
std::shared_ptr<Sprite> SpriteOfWidth(const std::string& texture, float worldWidth) {
    auto loaded = Texture2D::LoadResource(texture);
    return Sprite::Create(loaded, static_cast<float>(loaded->width()) / worldWidth);
}

GameObject* Child(const char* name, Transform* parent, glm::vec3 localPosition) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

SpriteRenderer* AddSprite(GameObject& object, std::shared_ptr<Sprite> sprite, int order) {
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = order;
    return renderer;
}

// A solid box the drops slide along; `angle` turns it about its centre.
GameObject* Chute(const char* name, glm::vec2 from, glm::vec2 to, float thickness, Color color) {
    const glm::vec2 along = to - from;
    GameObject* wall = GameObject::Create(name);
    wall->transform().SetPosition(glm::vec3((from + to) * 0.5f, 0.5f));
    // The wall is laid along the x axis and then turned. From (0, 0) to (3, 4) it is 5 long,
    // centred on (1.5, 2) and turned by about 53 degrees.
    wall->transform().SetRotation(glm::angleAxis(std::atan2(along.y, along.x), glm::vec3(0, 0, 1)));
    // Collider and quad are given no size of their own, so this one scale shapes both and keeps
    // what is seen equal to what drops hit.
    wall->transform().SetLocalScale({glm::length(along), thickness, 1.0f});
    auto* collider = wall->AddComponent<BoxCollider2D>();
    collider->SetSharedMaterial(kChuteMaterial);
    auto* quad = wall->AddComponent<MeshRenderer>(MeshKind::Quad);
    quad->material().SetColor(color);
    quad->sortingOrder = Order::Converter;
    return wall;
}

// Carries no renderer, so it stays invisible wherever it is placed.
void CatchAll(const char* name, glm::vec2 centre, glm::vec2 size) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(glm::vec3(centre, 0.0f));
    object->AddComponent<BoxCollider2D>()->SetSize(size);
    object->AddComponent<FluidDestroyer>();
}

ParticleSystem* Sparkles(GameObject& parent, Color color, float radius) {
    GameObject* object = Child("Sparkles", &parent.transform(), {0.0f, 0.0f, -0.2f});
    // playOnAwake is off, so the burst waits until the component that receives the returned system
    // plays it. Particles live in world space and stay behind if the parent moves.
    return EffectTemplates::AddBurst(*object, {.start = color, .speed = 2.5f, .size = 0.2f, .duration = 0.3f,
                                               .rate = 120.0f, .lifetime = 0.7f, .gravity = 0.5f, .worldSpace = true,
                                               .playOnAwake = false, .radius = radius, .endSize = 0.2f,
                                               .order = Order::Coin, .material = {}});
}

ResourceConverter* Converter(glm::vec2 mouth, float width, float height) {
    GameObject* root = GameObject::Create("ResourceConverter");
    // `mouth` is the middle of the upper rim, while the root sits at the converter's centre, half
    // a height lower. The offsets of the parts below are measured from that centre.
    root->transform().SetPosition(glm::vec3(mouth.x, mouth.y - height * 0.5f, 0.0f));
    SpriteRenderer* look = AddSprite(*root, SpriteOfWidth("sprites/converter", width), Order::Converter);
    look->drawMode = SpriteDrawMode::Sliced;
    look->SetSize({width, height});
    // The trigger fills the hopper, so a drop counts as soon as it passes the rim.
    auto* trigger = root->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({width * 0.9f, height * 0.8f});
    // With the size above, the trigger runs from 0.35 of the height below the centre to 0.45 above
    // it. At a height of 2 that is -0.7 to 0.9, just under the rim at 1.
    trigger->SetOffset({0.0f, height * 0.05f});

    // Coins start 0.2 of the height below the rim; the negative z brings them towards the camera.
    GameObject* spawn = Child("CoinSpawnPoint", &root->transform(), {0.0f, height * 0.3f, -1.0f});
    // Measured from the right edge: the sign is 1.3 wide, so a centre 0.9 inside leaves 0.25
    // between it and the converter's side.
    GameObject* sign = Child("MultiplierSign", &root->transform(), {width * 0.5f - 0.9f, -height * 0.1f, -0.3f});
    auto* signSprite = AddSprite(*sign, SpriteOfWidth("sprites/multiplier_sign", 1.3f), Order::Sign);
    auto* text = Child("Text", &sign->transform(), {0.0f, 0.0f, -0.05f})->AddComponent<TextMesh>();
    text->font = &FontTheme::For(TextRole::Display);
    text->fontSize = 0.55f;
    text->color = Color::white();
    text->outlineColor = Color(0.1f, 0.15f, 0.35f, 1.0f);
    text->outlineWidth = 0.12f;
    text->sortingOrder = Order::SignText;

    auto* converter = root->AddComponent<ResourceConverter>();
    converter->SetParts({CoinTemplate(), {&spawn->transform()}, signSprite, text,
                         Sparkles(*sign, Color(1.0f, 0.9f, 0.3f, 1.0f), 0.35f)});
    return converter;
}

// `base` is the point the tank stands on, not its centre.
void Tank(glm::vec2 base) {
    GameObject* tank = GameObject::Create("GasCylinder");
    tank->transform().SetPosition(glm::vec3(base, 0.2f));
    auto sprite = SpriteOfWidth("sprites/gas_cylinder", 1.0f);
    // The tank grows from its foot.
    GameObject* look = Child("Look", &tank->transform(), {0.0f, sprite->size().y * 0.5f, 0.0f});
    AddSprite(*look, sprite, Order::Converter);
    auto* cylinder = tank->AddComponent<GasCylinder>();
    // Parented to the look rather than the tank, so the sparks come from the middle of the sprite
    // and not from its foot.
    cylinder->SetParticleSystem(Sparkles(*look, Color(1.0f, 0.55f, 0.2f, 1.0f), 0.4f));
}

void Surface(const ConverterRigShape& layout, float bottom) {
    GameObject* object = GameObject::Create("FluidSurface");
    object->transform().SetPosition({0.0f, 0.0f, -0.1f});
    auto* quad = object->AddComponent<SpriteRenderer>();
    quad->sortingOrder = Order::Fluid;
    auto* surface = object->AddComponent<FluidRenderer>();
    surface->SetSurfaceRenderer(quad);
    surface->SetDropLayer(PlayLayers::Fluid);
    surface->SetFieldLayer(PlayLayers::FluidField);
    FluidRenderer::Area area;
    const float centre = (layout.pictureMin.x + layout.pictureMax.x) * 0.5f;
    // Half a unit more than the visible half-width, so the field's border stays out of view.
    const float halfWidth = HalfViewWidth(layout) + 0.5f;
    area.min = {centre - halfWidth, bottom};
    area.max = {centre + halfWidth, layout.pictureMax.y + 0.5f};
    // A splat reaches a little past a drop's neighbours so they merge.
    area.dropRadius = std::max(0.05f, layout.dropSize * 1.2f);
    // No finer than about a screen pixel (a scene unit is some 55 pixels): a big picture's small
    // drops would otherwise make a field many times the screen's size.
    area.cellSize = std::max(area.dropRadius / 3.5f, kFluidFieldFinest);
    // Drops of 0.2 give a radius of 0.24 and cells of about 0.069. Drops of 0.05 give 0.06 and
    // would need cells of 0.017, so the lower limit of 0.025 applies.
    surface->SetArea(area);
    auto lava = Material::Create(ShaderKind::Unlit);
    lava->SetColor(Color(1.0f, 0.62f, 0.35f, 1.0f));
    auto syrup = Material::Create(ShaderKind::Unlit);
    syrup->SetColor(Color(0.85f, 0.6f, 0.3f, 1.0f));
    surface->SetMeltMaterials({{"Lava", lava}, {"Syrup", syrup}});
}

void Floor(glm::vec2 centre, float width) {
    GameObject* floor = GameObject::Create("Floor");
    floor->SetTag(Tags::FLOOR);
    floor->transform().SetPosition(glm::vec3(centre, 0.0f));
    auto* collider = floor->AddComponent<BoxCollider2D>();
    // A trigger reports what touches it without stopping it, so drops can still fall through to
    // the catch-all below.
    collider->SetIsTrigger(true);
    collider->SetSize({width, 1.0f});
}

}  // namespace

ResourceConverter* BuildConverterRig(const ConverterRigShape& layout) {
    const float left = layout.pictureMin.x;
    const float right = layout.pictureMax.x;
    const float centre = (left + right) * 0.5f;
    // With the shape's defaults the mouth is at (0, -5) and the converter is 1.7 high.
    const glm::vec2 mouth{centre, layout.pictureMin.y - layout.converterDrop};
    const float height = ConverterHeight(layout.converterWidth);
    // The chutes end 0.4 of the width from the centre, inside the trigger's 0.45, so a drop
    // leaving a chute is already over the trigger.
    const float halfMouth = layout.converterWidth * 0.4f;
    // Chutes only where the picture is wider than the converter's mouth.
    const Color chute(0.36f, 0.42f, 0.58f, 1.0f);
    // Testing the left side is enough, because `centre` is midway between both edges. With the
    // default width of 3.4 the limit is -1.66: a picture 8 wide gets chutes, one 3 wide does not.
    if (left < centre - halfMouth - 0.3f) {
        const float chuteTop = layout.pictureMin.y - 0.4f;
        // Both chutes are given from left to right, so this one slopes down to the mouth and the
        // other rises away from it. Their outer ends reach 0.6 past the picture to catch drops
        // from its edge.
        Chute("ChuteLeft", {left - 0.6f, chuteTop}, {centre - halfMouth, mouth.y + 0.1f}, 0.18f, chute);
        Chute("ChuteRight", {centre + halfMouth, mouth.y + 0.1f}, {right + 0.6f, chuteTop}, 0.18f, chute);
    }
    ResourceConverter* converter = Converter(mouth, layout.converterWidth, height);
    // This line lies 0.6 below the converter's foot, at -7.3 with the defaults. The catch-alls,
    // floor and surface all measure from it.
    const float bottom = mouth.y - height - 0.6f;
    Tank({centre - layout.converterWidth * 0.5f + 0.55f, mouth.y - height * 0.95f});

    const float sideX = HalfViewWidth(layout) + kCatchAllMargin;
    const float top = layout.pictureMax.y + kCatchAllMargin;
    // The box is 1 high and centred half a unit down, so its top edge is exactly at `bottom`. The
    // extra 2 in width takes it past the outer faces of the side boxes, leaving no gap in the
    // corners.
    CatchAll("CatchAllBelow", {centre, bottom - 0.5f}, {2.0f * sideX + 2.0f, 1.0f});
    CatchAll("CatchAllLeft", {centre - sideX, (bottom + top) * 0.5f}, {1.0f, top - bottom});
    CatchAll("CatchAllRight", {centre + sideX, (bottom + top) * 0.5f}, {1.0f, top - bottom});
    // Reaches from 0.3 below `bottom` to 0.7 above it, so a falling object touches the floor
    // before it meets the catch-all.
    Floor({centre, bottom + 0.2f}, 2.0f * sideX);
    Surface(layout, bottom);
    return converter;
}
