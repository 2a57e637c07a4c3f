// One 2D physics step of a melting scene through the engine's layer, against a bare Box2D world
// holding only what must be simulated: 1,000, 2,000 or 4,000 awake drops falling through 16,384
// trigger cells.
// The scene also holds 16,384 hidden drops, which must cost the step nothing.
//   build/bin/physics_bench
// Each repetition steps a freshly built world 150 times; repetitions of the two run interleaved,
// and the lines `ratio <ours/bare> drops <n>` compare their medians of CPU time per step (want
// <= 1.15).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

constexpr int kCellSide = 128;  // 16,384 cells of 1 × 1
constexpr int kHiddenDrops = kCellSide * kCellSide;
constexpr int kColumns = 50;  // awake drops in rows of 50: 1,000, 2,000 and 4,000 (20 to 80 rows)
constexpr float kDropRadius = 0.25f;
constexpr float kStep = 0.02f;
constexpr int kStepsPerRepetition = 150;  // 3 s of fall: the drops stay over the cells

b2Vec2 CellCentre(int i) { return {(i % kCellSide) + 0.5f, (i / kCellSide) + 0.5f}; }
b2Vec2 DropStart(int i) { return {(i % kColumns) * 2.5f + 1.0f, kCellSide - 1.0f - (i / kColumns) * 1.0f}; }

class OurScene {
public:
    explicit OurScene(int drops) : _engine(EngineConfig{.fixedFrameTime = kStep}) {
        Debug::SetConsoleEnabled(false);
        _engine.scenes().LoadNow(_engine.scenes().Register("Bench", [](Scene&) {}));
        for (int i = 0; i < kCellSide * kCellSide; ++i) {
            GameObject* cell = GameObject::Create("cell");
            cell->transform().SetPosition({CellCentre(i).x, CellCentre(i).y, 0.0f});
            auto* box = cell->AddComponent<BoxCollider2D>();
            box->SetSize({1.0f, 1.0f});
            box->SetIsTrigger(true);
        }
        for (int i = 0; i < kHiddenDrops; ++i) Drop({-10.0f, -10.0f})->gameObject().SetActive(false);
        for (int i = 0; i < drops; ++i) Drop({DropStart(i).x, DropStart(i).y});
        _world = &SceneManager::GetActiveScene().System<Physics2DWorld>();
        Step();  // places the fixtures and finds the first contacts
    }

    void Step() { _world->FixedStep(kStep); }
    int bodyCount() const { return _world->bodyCount(); }

private:
    static Rigidbody2D* Drop(glm::vec2 at) {
        GameObject* drop = GameObject::Create("drop");
        drop->transform().SetPosition({at, 0.0f});
        auto* body = drop->AddComponent<Rigidbody2D>();
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        drop->AddComponent<CircleCollider2D>()->SetRadius(kDropRadius);
        return body;
    }

    Engine _engine;
    Physics2DWorld* _world = nullptr;
};

// The same bodies as Box2D sees them through our layer, which hands it the scene enlarged.
class BareWorld {
public:
    static constexpr float K = Box2DUnits::DefaultPerSceneUnit;

    explicit BareWorld(int drops) : _world({0.0f, -9.81f * K}) {
        b2BodyDef cellsDef;
        b2Body* cells = _world.CreateBody(&cellsDef);
        for (int i = 0; i < kCellSide * kCellSide; ++i) {
            b2PolygonShape box;
            box.SetAsBox(0.5f * K, 0.5f * K, K * CellCentre(i), 0.0f);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.isSensor = true;
            cells->CreateFixture(&fixture);
        }
        for (int i = 0; i < drops; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = K * DropStart(i);
            def.allowSleep = false;
            b2Body* drop = _world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = K * kDropRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            drop->CreateFixture(&fixture);
        }
        Step();
    }

    void Step() {
        _world.Step(kStep, Physics2DWorld::VelocityIterations, Physics2DWorld::PositionIterations);
    }

private:
    b2World _world;
};

// Each repetition builds its world afresh: a world stepped and reset over and over drifts (its
// trees and lists age), and the two would drift apart.
void BM_OurLayer(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Step();
    state.counters["bodies"] = scene.bodyCount();
}

void BM_BareBox2D(benchmark::State& state) {
    BareWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step();
}

BENCHMARK(BM_OurLayer)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(kStepsPerRepetition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2D)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(kStepsPerRepetition)->Unit(benchmark::kMicrosecond);

// Keeps the median step time of each benchmark for the ratio line.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the lines are read by scripts too
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::pair<std::string, std::string>, double> medians;  // by benchmark and drops
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults that make the ratio meaningful; flags given on the command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=21"),
                            const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                            const_cast<char*>("--benchmark_report_aggregates_only=true")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int missing = 0;
    for (const char* drops : {"1000", "2000", "4000"}) {
        const auto ours = reporter.medians.find({"BM_OurLayer", drops});
        const auto bare = reporter.medians.find({"BM_BareBox2D", drops});
        if (ours == reporter.medians.end() || bare == reporter.medians.end() || bare->second <= 0.0) {
            ++missing;
            continue;
        }
        std::printf("ratio %.3f drops %s\n", ours->second / bare->second, drops);
    }
    if (missing == 3) {
        std::printf("ratio unavailable (both benchmarks must run with repetitions)\n");
        return 1;
    }
    return 0;
}
