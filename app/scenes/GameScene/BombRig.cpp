#include "app/scenes/GameScene/BombRig.h"

#include <utility>

#include "app/scenes/GameScene/PictureRig.h"
#include "app/scenes/ScreenWidgets.h"
#include "app/templates/PlayLayers.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/Bomb.h"
#include "game/play/BombGenerator.h"
#include "game/play/BombManager.h"
#include "game/play/BombParticle.h"
#include "game/play/Health.h"
#include "game/play/MainTargetGenerator.h"
#include "game/play/PointerBombUI.h"
#include "game/play/Tags.h"
#include "game/play/TemplateCatalog.h"

namespace {

using W = ScreenWidgets;

// Bombs sit just in front of the picture.
constexpr int kBombOrder = PlayLayers::HardPictureOrder + 1;
constexpr int kEffectOrder = PlayLayers::FlameOrder;
constexpr int kPointerScreenOrder = 9;
// Falling bombs start this far above the picture's top edge, out of view even when the play
// camera has risen as far as its confiner lets it.
constexpr float kLaneHeight = 12.0f;

Template<BombParticle> PartTemplate() {
    auto texture = Texture2D::LoadResource("sprites/target_pixel");
    auto sprite = Sprite::Create(texture, static_cast<float>(std::max(1, texture->width())));
    return Template<BombParticle>([sprite] {
        GameObject* object = GameObject::Create("BombPart");
        object->SetTag(Tags::TARGET_PARTICLE);
        object->SetLayer(PlayLayers::Target);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->sortingOrder = kBombOrder;
        // Dynamic but weightless: Box2D reports no contact between a moved kinematic body and
        // the static floor trigger.
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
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
        Canvas* canvas = W::MakeScreen("BombPointer", kPointerScreenOrder);
        RectTransform* root = W::Place("Root", canvas->transform(), {0.0f, 0.0f}, {120.0f, 120.0f});
        root->SetPivot({0.5f, 0.5f});
        RectTransform* rotating = W::Place("Rotating", root->transform(), {0.5f, 0.5f}, {120.0f, 120.0f});
        rotating->SetPivot({0.5f, 0.5f});
        RectTransform* tip = W::Place("Tip", rotating->transform(), {1.0f, 0.5f}, {34.0f, 34.0f}, {14.0f, 0.0f});
        W::AddShape(*tip, W::Palette::danger, 8.0f);
        RectTransform* badge = W::Fill("Badge", root->transform());
        W::AddShape(*badge, W::Palette::paper, 60.0f);
        RectTransform* icon = W::Fill("Icon", badge->transform(), 14.0f);
        W::AddImage(*icon, "sprites/bomb_icon");
        auto* pointer = canvas->gameObject().AddComponent<PointerBombUI>();
        pointer->SetParts(root, rotating);
        return pointer;
    });
}

Template<Bomb> BombTemplate(Template<BombParticle> part, Template<PointerBombUI> pointer) {
    return Template<Bomb>([part = std::move(part), pointer = std::move(pointer)] {
        GameObject* object = GameObject::Create("Bomb");
        auto* bomb = object->AddComponent<Bomb>();
        bomb->SetParts({1u << PlayLayers::Target, part, pointer});
        return bomb;
    });
}

GameObject* Burst(const char* name, Color start, Color end, float speed, float size, int count) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<ParticleSystemRenderer>()->sortingOrder = kEffectOrder;
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.15f;
    burst->main.startLifetime = 0.8f;
    burst->main.startLifetimeRandom = 0.4f;
    burst->main.startSpeed = speed;
    burst->main.startSize = size;
    burst->main.startSizeRandom = 0.5f;
    burst->main.startColor = start;
    burst->main.startRotationRandom = 180.0f;
    burst->main.maxParticles = count;
    burst->emission.rateOverTime = static_cast<float>(count) / 0.15f;
    burst->shape.shape = ParticleShape::Circle;
    burst->shape.radius = 0.1f;
    burst->overLifetime.endSize = 1.8f;
    burst->overLifetime.endColor = end;
    return object;
}

// Unit-sized: the bomb scales it to its explosion radius.
GameObject* Explosion() {
    GameObject* root = Burst("BombExplosionEffect", {1.0f, 0.85f, 0.3f, 1.0f}, {0.9f, 0.2f, 0.05f, 0.0f}, 1.1f, 0.25f, 70);
    GameObject* smoke = Burst("Smoke", {0.35f, 0.33f, 0.38f, 0.8f}, {0.2f, 0.2f, 0.22f, 0.0f}, 0.6f, 0.3f, 30);
    smoke->transform().SetParent(&root->transform(), false);
    smoke->transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    return root;
}

}  // namespace

void BombRig::Add(Scene& scene, const PicturePlacement& picture) {
    Template<Bomb> bomb = BombTemplate(PartTemplate(), PointerTemplate());
    // Falling bombs come at the picture's scale, as the static ones do under the generator.
    const float scale = picture.scale;
    TemplateCatalog::Register("FallingBomb", [bomb = std::as_const(bomb), scale]() -> GameObject* {
        Bomb* made = bomb.Build();
        if (!made) return nullptr;
        made->transform().SetLocalScale(glm::vec3(scale));
        return &made->gameObject();
    });
    TemplateCatalog::Register("BombExplosionEffect", [] { return Explosion(); });
    TemplateCatalog::Register("BombLostEffect", [] {
        return Burst("BombLostEffect", {0.8f, 0.8f, 0.85f, 0.9f}, {0.5f, 0.5f, 0.55f, 0.0f}, 1.2f, 0.18f, 16);
    });

    if (BombGenerator* generator = scene.FindObjectOfType<BombGenerator>(true)) {
        if (auto* main = scene.FindObjectOfType<MainTargetGenerator>(true))
            generator->transform().SetParent(&main->transform(), false);
        generator->transform().SetLocalPosition({0.0f, 0.0f, -0.05f});
        generator->SetBombTemplate(std::as_const(bomb));
    }

    const float laneY = picture.origin.y + picture.size.y + kLaneHeight;
    GameObject* lane = GameObject::Create("BombLane");
    GameObject* left = GameObject::Create("LaneBorderLeft", &lane->transform());
    left->transform().SetPosition({picture.origin.x + picture.cellSize * 6.0f, laneY, -0.05f});
    GameObject* right = GameObject::Create("LaneBorderRight", &lane->transform());
    right->transform().SetPosition({picture.origin.x + picture.size.x - picture.cellSize * 6.0f, laneY, -0.05f});
    lane->AddComponent<BombManager>()->SetLaneBorders(&left->transform(), &right->transform());
}
