/*
 * Assembles bombs from nested templates: one for the blocks a bomb is made of and one for the
 * on-screen pointer. Both are created once, when BombTemplate is called, and each new bomb is
 * handed them along with the layer mask of its parts. The functions inside the templates run per
 * instance, while the block's texture and sprite are loaded up front and shared.
 */
#include "app/templates/BombTemplate.h"

#include <algorithm>
#include <utility>

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/ScreenWidgets.h"
#include "app/templates/PlayLayers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/Bomb.h"
#include "game/play/BombParticle.h"
#include "game/play/Health.h"
#include "game/play/PointerBombUI.h"
#include "game/play/Tags.h"

namespace {

using W = ScreenWidgets;

Template<BombParticle> PartTemplate() {
    auto texture = Texture2D::LoadResource("sprites/target_pixel");
    // As many pixels to the unit as the texture is wide, so a block is one world unit across
    // whatever the resolution; the floor of 1 avoids a zero scale.
    auto sprite = Sprite::Create(texture, static_cast<float>(std::max(1, texture->width())));
    return Template<BombParticle>([sprite] {
        GameObject* object = GameObject::Create("BombPart");
        object->SetTag(Tags::TARGET_PARTICLE);
        object->SetLayer(PlayLayers::Target);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->sortingOrder = GameSceneLayout::Order::Bomb;
        // Dynamic but weightless: Box2D reports no contact between a moved kinematic body and
        // the static floor trigger.
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        // A weightless block can hang still, and Box2D would otherwise put a resting body to
        // sleep.
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        auto* collider = object->AddComponent<BoxCollider2D>();
        collider->SetIsTrigger(true);
        auto* part = object->AddComponent<BombParticle>();
        part->SetParts({renderer, collider, object->AddComponent<Health>(), {}});
        part->SetRigidBody(body);
        return part;
    });
}

Template<PointerBombUI> PointerTemplate() {
    return Template<PointerBombUI>([] {
        Canvas* canvas = W::MakeScreen("BombPointer", GameSceneLayout::Screen::BombPointer);
        RectTransform* root = W::Place("Root", canvas->transform(), {0.0f, 0.0f}, {120.0f, 120.0f});
        // Place had put the pivot in the corner along with the anchor. Moving it to the middle
        // makes the root's position, counted from the screen's bottom left, that of the badge's
        // centre.
        root->SetPivot({0.5f, 0.5f});
        RectTransform* rotating = W::Place("Rotating", root->transform(), {0.5f, 0.5f}, {120.0f, 120.0f});
        rotating->SetPivot({0.5f, 0.5f});
        // Sits 14 units beyond the right edge of Rotating, so turning that rectangle swings the
        // tip around the badge. The badge hangs from the root instead, which keeps the icon
        // upright.
        RectTransform* tip = W::Place("Tip", rotating->transform(), {1.0f, 0.5f}, {34.0f, 34.0f}, {14.0f, 0.0f});
        W::AddShape(*tip, W::Palette::danger, 8.0f);
        RectTransform* badge = W::Fill("Badge", root->transform());
        // Half of the 120-unit side, which makes the badge a circle.
        W::AddShape(*badge, W::Palette::paper, 60.0f);
        RectTransform* icon = W::Fill("Icon", badge->transform(), 14.0f);
        W::AddImage(*icon, "sprites/bomb_icon");
        auto* pointer = canvas->gameObject().AddComponent<PointerBombUI>();
        pointer->SetParts(root, rotating);
        return pointer;
    });
}

}  // namespace

Template<Bomb> BombTemplate() {
    return Template<Bomb>([part = PartTemplate(), pointer = PointerTemplate()] {
        GameObject* object = GameObject::Create("Bomb");
        auto* bomb = object->AddComponent<Bomb>();
        bomb->SetParts({1u << PlayLayers::Target, part, pointer});
        return bomb;
    });
}
