// What the low quality tier saves in drawing, against the medium tier on the same work:
//   build/bin/quality_bench
// fluid_surface: one gathering of the fluid surface's splats (2,000 drops falling at 8 to 20
// units a second, as a pour does), with trails (medium) and without (low); `splats` is how many
// instances the field camera then draws, which is the graphics side's work.
// flame_particles: one second of a flame emitter (the blowtorch's preset, 60 frames), with
// every particle (medium) and half of them (low); `particles` is how many live at the end,
// which is what the particle batch then draws.
#include <random>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidSplatRenderer.h"

namespace {

constexpr int kDrops = 2000;

void UseTier(const benchmark::State& state) {
    QualitySettings::SetRenderPipeline(QualitySettings::GetRenderPipelineAssetAt(static_cast<int>(state.range(0))));
}

void BM_FluidSurface(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    UseTier(state);
    FluidSplatRenderer* splats = nullptr;
    const int index = engine.scenes().Register("Bench", [&](Scene&) {
        splats = GameObject::Create("FluidField")->AddComponent<FluidSplatRenderer>();
        splats->SetArea({-10.0f, -20.0f}, {10.0f, 20.0f});
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-9.0f, 9.0f), y(-18.0f, 18.0f), fall(8.0f, 20.0f);
        for (int i = 0; i < kDrops; ++i) {
            GameObject* drop = GameObject::Create("Drop");
            drop->transform().SetPosition({x(random), y(random), 0.0f});
            auto* body = drop->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0.0f);
            body->SetVelocity({0.0f, -fall(random)});
            drop->AddComponent<FluidParticle>()->Setup(Color(0.9f, 0.3f, 0.2f, 1.0f), Color::white());
        }
    });
    engine.scenes().LoadNow(index);
    RenderQueue queue;
    for (auto _ : state) {
        queue.Begin({});
        splats->Collect(queue);
        benchmark::DoNotOptimize(queue.instanceCount());
    }
    state.counters["drops"] = kDrops;
    state.counters["splats"] = static_cast<double>(splats->splatCount());
    state.counters["trails"] = QualitySettings::renderPipeline().fluidTrails ? 1 : 0;
    Debug::SetConsoleEnabled(true);
}

void BM_FlameParticles(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    UseTier(state);
    ParticleSystem* flame = nullptr;
    const int index = engine.scenes().Register("Bench", [&](Scene&) {
        flame = GameObject::Create("Flame")->AddComponent<ParticleSystem>();
        flame->ApplyFlamePreset();
    });
    engine.scenes().LoadNow(index);
    for (auto _ : state) {
        flame->Clear();
        for (int frame = 0; frame < 60; ++frame) flame->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(flame->particleCount());
    }
    state.counters["particles"] = flame->particleCount();
    Debug::SetConsoleEnabled(true);
}

}  // namespace

// Argument: the quality level whose pipeline draws (1 medium, 0 low).
BENCHMARK(BM_FluidSurface)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlameParticles)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
