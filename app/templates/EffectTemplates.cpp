/*
 * Builds the particle effects in code and returns them as pairs of name and template. Flames and
 * bursts take separate paths: Flame adjusts a preset to a given reach, while AddBurst turns a
 * BurstLook into an emitter that doesn't loop, with Shards and Puff as the two recipes that fill
 * such a look. Named prepares the flame looks and the shared square material once, and its
 * closures keep what they need of them. Roughly, a burst gives out its rate times its duration in
 * bits, up to its maximum.
 */
#include "app/templates/EffectTemplates.h"

#include <algorithm>

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/WeaponTemplates.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"

namespace {

using Order = GameSceneLayout::Order;

struct FlameLook {
    Color start;
    Color end;
    float speed;  // for the blowtorch's reach; shorter flames blow slower, so they end where they burn
    float size;
};

// Both components are added here because AddBurst later looks the renderer up on the same object
// to change its material.
ParticleSystem* AddSystem(GameObject& object, int order) {
    object.AddComponent<ParticleSystemRenderer>()->sortingOrder = order;
    return object.AddComponent<ParticleSystem>();
}

// A cone blows along its +z; a quarter turn about Y lays that along the muzzle's X, where the
// flame does its damage, and its spread across the muzzle's Z, the flame's width.
GameObject* Flame(const FlameLook& look, float reach, int order) {
    GameObject* object = GameObject::Create("Flame");
    object->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    ParticleSystem* flame = AddSystem(*object, order);
    flame->ApplyFlamePreset();
    // Lifetime isn't set here, so the distance a particle flies follows its speed. With a reach
    // half the blowtorch's, shrink is 0.5 and a speed of 6.5 becomes 3.25, while the size falls
    // only to 0.5 + 0.25 = 0.75 of its value. The limit of 1 keeps a longer reach from speeding
    // the flame up.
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
    // A clone, because renaming and retexturing the default material itself would change other
    // particle systems that draw with it.
    std::shared_ptr<Material> bits = Material::defaultParticle()->Clone();
    bits->SetName("Particles-SquareBits");
    bits->SetMainTexture(Texture2D::LoadResource("sprites/target_pixel"));
    return bits;
}

GameObject* Burst(const char* name, const EffectTemplates::BurstLook& look) {
    GameObject* object = GameObject::Create(name);
    EffectTemplates::AddBurst(*object, look);
    return object;
}

// Solid bits that fall as they fly.
EffectTemplates::BurstLook Shards(Color color, float speed, float duration, float rate, float size, float lifetime,
                                  std::shared_ptr<Material> bits) {
    // Designated initialisers must follow the field order of BurstLook. Fields not named here keep
    // their defaults, so the end colour is transparent white and the maximum is 1000 bits.
    return {.start = color, .speed = speed, .size = size, .sizeRandom = 0.4f, .duration = duration, .rate = rate,
            .lifetime = lifetime, .lifetimeRandom = 0.4f, .rotationRandom = 180.0f, .gravity = 0.6f,
            .worldSpace = true, .radius = 0.2f, .endSize = 0.5f, .order = Order::Flame, .material = std::move(bits)};
}

// Smoke and sparks: a puff that swells as it fades.
EffectTemplates::BurstLook Puff(Color start, Color end, float speed, float size, int count) {
    // Duration isn't set, so the default of 0.15 seconds applies, and dividing by the same 0.15
    // makes about `count` bits come out: 30 gives 200 a second for 0.15 seconds. The two numbers
    // have to change together.
    return {.start = start, .end = end, .speed = speed, .size = size, .sizeRandom = 0.5f,
            .rate = static_cast<float>(count) / 0.15f, .maxParticles = count, .lifetime = 0.8f,
            .lifetimeRandom = 0.4f, .rotationRandom = 180.0f, .endSize = 1.8f, .order = Order::Flame, .material = {}};
}

// The victory screen's shade dims the world behind it: the confetti is bright, plenty and slow to fade.
GameObject* Victory(const std::shared_ptr<Material>& bits) {
    GameObject* root = GameObject::Create("VictoryEffect");
    const Color confetti[] = {{1.0f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.35f, 0.6f, 1.0f},
                              {0.45f, 1.0f, 0.45f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    // A look has a single start colour, so each colour needs its own emitter. At 110 a second for
    // 0.6 seconds that is about 66 bits a colour, 330 in all.
    for (const Color& color : confetti) {
        GameObject* part = Burst("Confetti", Shards(color, 10.0f, 0.6f, 110.0f, 0.32f, 1.8f, bits));
        part->transform().SetParent(&root->transform(), false);
    }
    return root;
}

// Unit-sized: the bomb scales it to its explosion radius.
GameObject* Explosion() {
    // Leaving random spread aside, a spark flies 1.1 * 0.8 = 0.88 from a circle of radius 0.1, so
    // the burst ends about one unit out, which is what lets a radius serve as the scale.
    GameObject* root = Burst("BombExplosionEffect", Puff({1.0f, 0.85f, 0.3f, 1.0f}, {0.9f, 0.2f, 0.05f, 0.0f}, 1.1f, 0.25f, 70));
    GameObject* smoke = Burst("Smoke", Puff({0.35f, 0.33f, 0.38f, 0.8f}, {0.2f, 0.2f, 0.22f, 0.0f}, 0.6f, 0.3f, 30));
    smoke->transform().SetParent(&root->transform(), false);
    smoke->transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    return root;
}

}  // namespace

ParticleSystem* EffectTemplates::AddBurst(GameObject& object, const BurstLook& look) {
    ParticleSystem* burst = AddSystem(object, look.order);
    // The material is shared, not cloned, so all the confetti emitters draw with the same one.
    // Without a material the renderer keeps the one it has.
    if (look.material) object.GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(look.material);
    burst->main.playOnAwake = look.playOnAwake;
    burst->main.loop = false;
    burst->main.duration = look.duration;
    burst->main.startLifetime = look.lifetime;
    burst->main.startLifetimeRandom = look.lifetimeRandom;
    burst->main.startSpeed = look.speed;
    burst->main.startSize = look.size;
    burst->main.startSizeRandom = look.sizeRandom;
    burst->main.startColor = look.start;
    burst->main.startRotationRandom = look.rotationRandom;
    burst->main.gravityModifier = look.gravity;
    burst->main.maxParticles = look.maxParticles;
    burst->main.simulationSpace =
        look.worldSpace ? ParticleSystemSimulationSpace::World : ParticleSystemSimulationSpace::Local;
    burst->emission.rateOverTime = look.rate;
    burst->shape.shape = ParticleShape::Circle;
    burst->shape.radius = look.radius;
    burst->overLifetime.endSize = look.endSize;
    burst->overLifetime.endColor = look.end;
    return burst;
}

std::vector<std::pair<std::string, Template<GameObject>>> EffectTemplates::Named() {
    std::vector<std::pair<std::string, Template<GameObject>>> named;
    const FlameLook ordinary{{1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.25f, 0.05f, 0.0f}, 6.5f, 0.7f};
    const FlameLook strong{{0.75f, 0.9f, 1.0f, 0.95f}, {0.35f, 0.3f, 1.0f, 0.0f}, 7.0f, 0.75f};
    const struct {
        const char* ordinary;
        const char* strong;
        float reach;
    } flames[] = {{"FlameEffect", "StrongFlameEffect", WeaponTemplates::BlowtorchFlameLength},
                  {"ShortFlameEffect", "ShortStrongFlameEffect", WeaponTemplates::WheelOfFireFlameLength}};
    for (const auto& flame : flames) {
        // The closures outlive the local array, so they take the reach and the looks by value.
        const float reach = flame.reach;
        named.emplace_back(flame.ordinary, [=] { return Flame(ordinary, reach, Order::Flame); });
        named.emplace_back(flame.strong, [=] { return Flame(strong, reach, Order::StrongFlame); });
    }
    const std::shared_ptr<Material> bits = SquareBits();
    named.emplace_back("HardTargetDestroyEffect", [bits] {
        return Burst("HardTargetDestroyEffect", Shards({0.85f, 0.8f, 0.75f, 1.0f}, 2.5f, 0.12f, 120.0f, 0.25f, 0.9f, bits));
    });
    named.emplace_back("VictoryEffect", [bits] { return Victory(bits); });
    named.emplace_back("BombExplosionEffect", [] { return Explosion(); });
    named.emplace_back("BombLostEffect", [] {
        return Burst("BombLostEffect", Puff({0.8f, 0.8f, 0.85f, 0.9f}, {0.5f, 0.5f, 0.55f, 0.0f}, 1.2f, 0.18f, 16));
    });
    return named;
}
