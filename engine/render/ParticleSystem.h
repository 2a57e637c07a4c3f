#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleShape { Cone, Circle };

struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    Color color = Color::white();
};

// A small particle emitter: particles are born at the shape, fly with their start speed along the
// shape's direction (the object's +z for a cone) under gravity, fade and shrink by the "over
// lifetime" ends, and die after their lifetime. Simulated in Update with the game's frame time;
// drawn as camera-facing alpha quads by the ParticleSystemRenderer it adds beside itself.
// A system that is stopped and has no particle left leaves the update list.
class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1.0f;
        float startLifetimeRandom = 0.0f;  // ± share of the lifetime
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float startSizeRandom = 0.0f;      // ± share of the size
        Color startColor = Color::white();
        float startRotationRandom = 0.0f;  // degrees, drawn in [-r, r]
        float gravityModifier = 0.0f;      // × 9.81 units/s² downwards
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };
    struct ShapeModule {
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.0f;  // cone half-angle, degrees
        float radius = 1.0f;  // where particles are born: a disc (cone) or a circle's inside
    };
    struct OverLifetime {
        float endSize = 1.0f;            // size multiplier reached at the end of life, linearly
        Color endColor = Color::white(); // colour multiplier reached at the end of life
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetime overLifetime;

    // A flickering flame along the cone's +z: short-lived, shrinking, yellow to red, fading.
    void ApplyFlamePreset();

    void Play();
    // Stops emitting; `clear` also removes the living particles at once.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    // Advances the simulation as if `seconds` had passed (tests, warm-up).
    void Simulate(float seconds);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && emission.enabled; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    float time() const { return _time; }

    void Awake() override;
    void Update() override;

private:
    void Step(float dt);
    void Spawn();
    float Uniform(float lo, float hi);
    void RefreshUpdate();

    std::vector<Particle> _particles;
    std::minstd_rand _random;  // its own stream: effects must not disturb the game's Random
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    bool _playing = false;
};

// Draws the particles of the ParticleSystem on the same object as quads facing the camera,
// each tinted by its colour × the material colour (a soft round spot unless the material has a
// texture).
class ParticleSystemRenderer final : public Renderer {
public:
    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;

protected:
    const std::shared_ptr<Material>& defaultMaterial() const override { return Material::defaultParticle(); }

private:
    ParticleSystem* System() const;
};
