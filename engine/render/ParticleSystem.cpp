/*
 * Simulates particles and turns each living one into a camera-facing quad. Update and Simulate
 * both advance through Step, which ages, moves and removes particles and then pays out new ones
 * through Spawn; Emit calls Spawn directly, playing or not. The renderer only reads the resulting
 * list and applies size and colour over lifetime as it draws, so stored particles keep their birth
 * values. Spawn applies the object's transform once to world-space particles, the renderer at each
 * draw to local ones.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kGravity = 9.81f;

// Successive systems get different streams (the first seed is 12345 + 7919 = 20264), and the
// sequence is the same in each run.
uint32_t NextSeed() {
    static uint32_t seed = 12345;
    return seed += 7919;
}

// A round spot fading to its rim: what a particle without a texture looks like.
const std::shared_ptr<Texture2D>& SoftSpot() {
    static const std::shared_ptr<Texture2D> spot = [] {
        constexpr int size = 64;
        auto texture = std::make_shared<Texture2D>(size, size);
        texture->SetName("soft spot");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
                const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Smoothstep flattens the fade at the centre and the rim: 0.25 becomes 0.156, 0.5
                // stays 0.5.
                texture->SetPixel(x, y, Color(1, 1, 1, fade * fade * (3 - 2 * fade)));
            }
        texture->Apply();
        return texture;
    }();
    return spot;
}

}  // namespace

void ParticleSystem::ApplyFlamePreset() {
    main.duration = 1.0f;
    main.loop = true;
    main.startLifetime = 0.45f;
    main.startLifetimeRandom = 0.3f;
    main.startSpeed = 4.0f;
    main.startSize = 0.6f;
    main.startSizeRandom = 0.3f;
    main.startColor = Color(1.0f, 0.85f, 0.3f, 0.9f);
    main.startRotationRandom = 180.0f;
    main.gravityModifier = -0.15f;  // hot gas rises a little
    main.maxParticles = 200;
    main.simulationSpace = ParticleSystemSimulationSpace::Local;
    emission.rateOverTime = 90.0f;
    shape.shape = ParticleShape::Cone;
    shape.angle = 12.0f;
    shape.radius = 0.08f;
    overLifetime.endSize = 0.25f;
    overLifetime.endColor = Color(1.0f, 0.25f, 0.05f, 0.0f);
}

void ParticleSystem::Awake() {
    _random.seed(NextSeed());
    if (!GetComponent<ParticleSystemRenderer>()) gameObject().AddComponent<ParticleSystemRenderer>();
    if (main.playOnAwake) Play();
    RefreshUpdate();
}

void ParticleSystem::Play() {
    if (!_playing) _time = 0.0f;
    _playing = true;
    RefreshUpdate();
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    // The unspent fraction is dropped so that a later Play does not start with part of a particle
    // owed from before.
    _emitDebt = 0.0f;
    if (clear) _particles.clear();
    RefreshUpdate();
}

void ParticleSystem::Clear() {
    _particles.clear();
    RefreshUpdate();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    RefreshUpdate();
}

void ParticleSystem::Simulate(float seconds) {
    // Long spans are split so that emission and motion stay smooth.
    constexpr float step = 1.0f / 60.0f;
    for (float left = seconds; left > 0.0f; left -= step) Step(std::min(step, left));
    RefreshUpdate();
}

void ParticleSystem::Update() {
    Step(Time::deltaTime());
    RefreshUpdate();
}

void ParticleSystem::RefreshUpdate() { SetUpdateEnabled(_playing || !_particles.empty()); }

float ParticleSystem::Uniform(float lo, float hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    glm::vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    // Local velocities are in the object's axes, so world down is turned into them; otherwise a
    // tilted emitter's particles would fall askew.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so the dead free their place in the budget within the same
    // step. Newborns first move in the next one.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _time += dt;
    if (!main.loop && _time >= main.duration) {
        if (_particles.empty()) _playing = false;  // a one-shot plays until its last particle dies
        return;
    }
    if (!emission.enabled) return;
    // A low quality level thins every emitter out.
    _emitDebt += emission.rateOverTime * QualitySettings::renderPipeline().particleEmission * dt;
    for (; _emitDebt >= 1.0f; _emitDebt -= 1.0f) Spawn();
}

void ParticleSystem::Spawn() {
    const float budget = static_cast<float>(main.maxParticles) * QualitySettings::renderPipeline().particleEmission;
    // A spawn over budget is lost, not postponed, since Step reduces its debt either way. A
    // maximum of 200 at a particleEmission of 0.5 allows 100.
    if (static_cast<float>(_particles.size()) >= budget) return;
    Particle p;
    // The square root spreads births evenly by area: a draw of 0.25 gives reach 0.5, whose inner
    // disc is a quarter of the whole.
    const float around = Uniform(0.0f, 6.2831853f), reach = std::sqrt(Uniform(0.0f, 1.0f));
    const glm::vec2 disc(std::cos(around) * reach, std::sin(around) * reach);
    glm::vec3 direction;
    if (shape.shape == ParticleShape::Cone) {
        // Born on a disc across +z, flying outwards by up to the cone's angle.
        p.position = glm::vec3(disc * shape.radius, 0.0f);
        // The tangent makes a rim particle leave at the cone's full angle: 45° gives spread 1 and
        // a direction along (1, 0, 1), while one at the centre flies straight. The clamp stays
        // clear of the blow-up at 90°.
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
        direction = glm::normalize(glm::vec3(disc * spread, 1.0f));
    } else {
        p.position = glm::vec3(disc * shape.radius, 0.0f);
        direction = reach > 1e-4f ? glm::vec3(disc / reach, 0.0f) : glm::vec3(1, 0, 0);
    }
    p.velocity = direction * main.startSpeed;
    // World particles leave the object's space at birth, so moving it later does not drag them
    // along. Velocity is only rotated, which keeps the speed free of the object's scale.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().rotation() * p.velocity;
    }
    // The floor keeps Collect's age / lifetime from dividing by zero when the random share takes
    // the whole lifetime away.
    p.lifetime = std::max(0.01f, main.startLifetime * (1.0f + Uniform(-1.0f, 1.0f) * main.startLifetimeRandom));
    p.size = main.startSize * (1.0f + Uniform(-1.0f, 1.0f) * main.startSizeRandom);
    p.rotation = Uniform(-1.0f, 1.0f) * main.startRotationRandom;
    p.color = main.startColor;
    _particles.push_back(p);
}

ParticleSystem* ParticleSystemRenderer::System() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = System();
    const glm::vec3 origin = transform().position();
    Bounds box(origin, glm::vec3(0.0f));
    if (!system) return box;
    const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    for (const Particle& p : system->particles())
        box.Encapsulate(local ? transform().TransformPoint(p.position) : p.position);
    return box;
}

void ParticleSystemRenderer::Collect(RenderQueue& queue) {
    ParticleSystem* system = System();
    if (!system || system->particles().empty()) return;
    const Material& mat = *sharedMaterial();
    const std::shared_ptr<Texture2D>& texture = mat.mainTexture() ? mat.mainTexture() : SoftSpot();
    const BatchKey key = KeyFor(mat, texture.get(), MeshKind::Quad);
    const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const glm::mat4 world = queue.WorldMatrix(transform());
    const glm::vec3 scale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2])));
    // A particle has one size, so an uneven scale is averaged: (1, 2, 3) gives 2.
    const float sizeScale = local ? (scale.x + scale.y + scale.z) / 3.0f : 1.0f;
    const CameraView& view = queue.view();
    const Color tint = mat.color();
    const ParticleSystem::OverLifetime& sample = system->overLifetime;
    for (const Particle& p : system->particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * sizeScale * (1.0f + (sample.endSize - 1.0f) * t);
        const glm::vec3 position = local ? glm::vec3(world * glm::vec4(p.position, 1.0f)) : p.position;
        const float angle = glm::radians(p.rotation), c = std::cos(angle) * size, s = std::sin(angle) * size;
        glm::mat4 m(1.0f);
        // The camera's right and up, turned by the particle's angle and scaled, become the quad's
        // axes, so it faces the camera whatever the object's rotation.
        m[0] = glm::vec4(view.right * c + view.up * s, 0.0f);
        m[1] = glm::vec4(view.up * c - view.right * s, 0.0f);
        m[2] = glm::vec4(view.forward, 0.0f);
        m[3] = glm::vec4(position, 1.0f);
        InstanceData& instance = queue.Add(key, texture, position);
        instance.SetModel(m);
        instance.SetColor(p.color * Color::LerpUnclamped(Color::white(), sample.endColor, t) * tint);
        instance.SetColor2(mat.heatColor());
        instance.SetUv(Rect(0, 0, 1, 1));
        instance.SetParams(mat.factor());
    }
}
