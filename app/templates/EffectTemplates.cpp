#include "app/templates/EffectTemplates.h"

#include "app/templates/PlayLayers.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/TemplateCatalog.h"

namespace {

struct Look {
    Color start;
    Color end;
    float speed;
    float size;
};

ParticleSystem* AddSystem(GameObject& object, int order) {
    object.AddComponent<ParticleSystemRenderer>()->sortingOrder = order;
    return object.AddComponent<ParticleSystem>();
}

// Emits along its +y, so it is turned to run along the muzzle's X, the flame's direction.
GameObject* Flame(const Look& look, int order) {
    GameObject* object = GameObject::Create("Flame");
    object->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    ParticleSystem* flame = AddSystem(*object, order);
    flame->ApplyFlamePreset();
    flame->main.startSpeed = look.speed;
    flame->main.startSize = look.size;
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

GameObject* Burst(const char* name, const Color& color, float speed, float duration, float rate, float size,
                  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::World) {
    GameObject* object = GameObject::Create(name);
    ParticleSystem* burst = AddSystem(*object, PlayLayers::FlameOrder);
    burst->main.loop = false;
    burst->main.duration = duration;
    burst->main.startLifetime = 0.9f;
    burst->main.startLifetimeRandom = 0.4f;
    burst->main.startSpeed = speed;
    burst->main.startSize = size;
    burst->main.startSizeRandom = 0.4f;
    burst->main.startColor = color;
    burst->main.gravityModifier = 0.6f;
    burst->main.simulationSpace = space;
    burst->emission.rateOverTime = rate;
    burst->shape.shape = ParticleShape::Circle;
    burst->shape.radius = 0.2f;
    burst->overLifetime.endSize = 0.3f;
    burst->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return object;
}

GameObject* Victory() {
    GameObject* root = GameObject::Create("VictoryEffect");
    const Color confetti[] = {{1.0f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.35f, 0.6f, 1.0f}};
    for (const Color& color : confetti) {
        GameObject* part = Burst("Confetti", color, 9.0f, 0.8f, 90.0f, 0.35f);
        part->transform().SetParent(&root->transform(), false);
    }
    return root;
}

}  // namespace

void EffectTemplates::Register() {
    const Look ordinary{{1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.25f, 0.05f, 0.0f}, 6.5f, 0.7f};
    const Look strong{{0.75f, 0.9f, 1.0f, 0.95f}, {0.35f, 0.3f, 1.0f, 0.0f}, 7.0f, 0.75f};
    TemplateCatalog::Register("FlameEffect", [ordinary] { return Flame(ordinary, PlayLayers::FlameOrder); });
    TemplateCatalog::Register("StrongFlameEffect", [strong] { return Flame(strong, PlayLayers::FlameOrder + 1); });
    TemplateCatalog::Register("HardTargetDestroyEffect", [] {
        return Burst("HardTargetDestroyEffect", {0.85f, 0.8f, 0.75f, 1.0f}, 2.5f, 0.12f, 120.0f, 0.25f);
    });
    TemplateCatalog::Register("VictoryEffect", [] { return Victory(); });
}
