#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

class Material;
class ParticleSystem;

// The game's particle effects, every one made here. The named ones are those the settings and
// skins name: "FlameEffect" and "StrongFlameEffect" (as long as the blowtorch's reach),
// "ShortFlameEffect" and "ShortStrongFlameEffect" (the wheel of fire's),
// "HardTargetDestroyEffect", "VictoryEffect", "BombExplosionEffect" and "BombLostEffect".
namespace EffectTemplates {

// A short burst of bits from a small circle, fading to `end` as they grow to `endSize`.
struct BurstLook {
    Color start = Color::white();
    Color end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float speed = 1.0f;
    float size = 0.2f;
    float sizeRandom = 0.0f;  // ± share of the size
    float duration = 0.15f;   // of the emission; bits live on after it
    float rate = 100.0f;      // per second while it emits
    int maxParticles = 1000;
    float lifetime = 1.0f;
    float lifetimeRandom = 0.0f;
    float rotationRandom = 0.0f;
    float gravity = 0.0f;
    bool worldSpace = false;  // bits stay where they were born when the emitter moves
    bool playOnAwake = true;
    float radius = 0.1f;
    float endSize = 1.0f;
    int order = 0;
    std::shared_ptr<Material> material;  // the default particle's when empty
};

ParticleSystem* AddBurst(GameObject& object, const BurstLook& look);

std::vector<std::pair<std::string, Template<GameObject>>> Named();

}  // namespace EffectTemplates
