#include "app/templates/EffectTemplates.h"

#include <algorithm>
#include <memory>

#include "app/templates/PlayLayers.h"
#include "app/templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "game/play/TemplateCatalog.h"

namespace {

struct Look {
    Color start;
    Color end;
    float speed;  // for the blowtorch's reach; shorter flames blow slower, so they end where they burn
    float size;
};

ParticleSystem* AddSystem(GameObject& object, int order) {
    object.AddComponent<ParticleSystemRenderer>()->sortingOrder = order;
    return object.AddComponent<ParticleSystem>();
}

// A cone blows along its +z; a quarter turn about Y lays that along the muzzle's X, where the
// flame does its damage, and its spread across the muzzle's Z, the flame's width.
GameObject* Flame(const Look& look, float reach, int order) {
    GameObject* object = GameObject::Create("Flame");
    object->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    ParticleSystem* flame = AddSystem(*object, order);
    flame->ApplyFlamePreset();
    const float shrink = std::min(1.0f, reach / WeaponTemplates::BlowtorchFlameLength);
    flame->main.startSpeed = look.speed * shrink;
    flame->main.startSize = look.size * (0.5f + 0.5f * shrink);
    flame->main.startColor = look.start;
    flame->main.gravityModifier = 0.0f;
    flame->main.maxParticles = 160;
    flame->emission.rateOverTime = 110.0f;
    flame->shape.angle = 11.0f;
    flame->shape.radius = 0.12f;
    flame->overLifetime.endColor = look.end;
    flame->overLifetime.endSize = 1.6f;
    return object;
}

// Bits of solid stuff (confetti, shards) read as little squares tumbling, not as soft glows.
std::shared_ptr<Material> SquareBits() {
    std::shared_ptr<Material> bits = Material::defaultParticle()->Clone();
    bits->SetName("Particles-SquareBits");
    bits->SetMainTexture(Texture2D::LoadResource("sprites/target_pixel"));
    return bits;
}

struct BurstLook {
    Color color;
    float speed;
    float duration;  // of the emission; bits live on after it
    float rate;
    float size;
    float lifetime;
};

GameObject* Burst(const char* name, const BurstLook& look, const std::shared_ptr<Material>& bits) {
    GameObject* object = GameObject::Create(name);
    ParticleSystem* burst = AddSystem(*object, PlayLayers::FlameOrder);
    object->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(bits);
    burst->main.loop = false;
    burst->main.duration = look.duration;
    burst->main.startLifetime = look.lifetime;
    burst->main.startLifetimeRandom = 0.4f;
    burst->main.startSpeed = look.speed;
    burst->main.startSize = look.size;
    burst->main.startSizeRandom = 0.4f;
    burst->main.startColor = look.color;
    burst->main.startRotationRandom = 180.0f;
    burst->main.gravityModifier = 0.6f;
    burst->main.simulationSpace = ParticleSystemSimulationSpace::World;
    burst->emission.rateOverTime = look.rate;
    burst->shape.shape = ParticleShape::Circle;
    burst->shape.radius = 0.2f;
    burst->overLifetime.endSize = 0.5f;
    burst->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return object;
}

// The victory screen's shade dims the world behind it: the confetti is bright, plenty and slow to fade.
GameObject* Victory(const std::shared_ptr<Material>& bits) {
    GameObject* root = GameObject::Create("VictoryEffect");
    const Color confetti[] = {{1.0f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.35f, 0.6f, 1.0f},
                              {0.45f, 1.0f, 0.45f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    for (const Color& color : confetti) {
        GameObject* part = Burst("Confetti", {color, 10.0f, 0.6f, 110.0f, 0.32f, 1.8f}, bits);
        part->transform().SetParent(&root->transform(), false);
    }
    return root;
}

}  // namespace

void EffectTemplates::Register() {
    const Look ordinary{{1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.25f, 0.05f, 0.0f}, 6.5f, 0.7f};
    const Look strong{{0.75f, 0.9f, 1.0f, 0.95f}, {0.35f, 0.3f, 1.0f, 0.0f}, 7.0f, 0.75f};
    const struct {
        const char* ordinary;
        const char* strong;
        float reach;
    } flames[] = {{"FlameEffect", "StrongFlameEffect", WeaponTemplates::BlowtorchFlameLength},
                  {"ShortFlameEffect", "ShortStrongFlameEffect", WeaponTemplates::WheelOfFireFlameLength}};
    for (const auto& flame : flames) {
        const float reach = flame.reach;
        TemplateCatalog::Register(flame.ordinary, [=] { return Flame(ordinary, reach, PlayLayers::FlameOrder); });
        TemplateCatalog::Register(flame.strong, [=] { return Flame(strong, reach, PlayLayers::FlameOrder + 1); });
    }
    const std::shared_ptr<Material> bits = SquareBits();
    TemplateCatalog::Register("HardTargetDestroyEffect", [bits] {
        return Burst("HardTargetDestroyEffect", {{0.85f, 0.8f, 0.75f, 1.0f}, 2.5f, 0.12f, 120.0f, 0.25f, 0.9f}, bits);
    });
    TemplateCatalog::Register("VictoryEffect", [bits] { return Victory(bits); });
}
