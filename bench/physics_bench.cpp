// One 2D physics step of a melting scene through the engine's layer, against a bare Box2D world
// holding the same bodies: 1,000, 2,000 or 4,000 awake drops of a 64-pixel picture pouring from
// the picture's rows down the chutes, through the converter's hopper and floor triggers. As in
// play, a drop that reaches the catch-all below leaves, and comes back at the top of its column:
// the stream never piles up. Our scene also holds a pool of 4,096 hidden drops, which must cost
// the step nothing.
//   build/bin/physics_bench
// Each repetition steps a freshly built world 150 times; repetitions of the two run interleaved,
// and the lines `ratio <ours/bare> drops <n>` compare their medians of CPU time per step (want
// <= 1.15). A loaded machine moves those medians apart by more than our layer costs, so
// BM_Lockstep also holds both worlds and steps them in turn, each step on this thread's CPU
// clock: `lockstep_ratio <ours/bare> drops <n>` is the median of its repetitions' ratios. Each
// side prints what it holds once per size, before and after its steps.
#include <cmath>
#include <ctime>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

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

// A 64-pixel picture eight units wide, as the melting scene lays it out.
constexpr int kPictureSide = 64;
constexpr float kCell = 8.0f / kPictureSide;
constexpr float kDropRadius = 0.4f * kCell;  // the fluid template's circle at the cell's scale
constexpr float kDropDrag = 2.0f;
constexpr int kPooledDrops = kPictureSide * kPictureSide;
constexpr float kStep = 0.02f;
constexpr int kStepsPerRepetition = 150;  // 3 s: the lowest rows go round about once
// Just above the catch-all below, inside the floor's trigger.
constexpr float kRecycleBelow = -7.6f;
constexpr float kRecycleTop = 8.0f;

// The static boxes around the drops: the converter rig's chutes, hopper trigger, floor trigger
// and catch-alls for an eight-unit picture whose bottom edge is at y = 0.
struct StaticBox {
    glm::vec2 centre;
    glm::vec2 size;
    float degrees = 0.0f;
    bool trigger = false;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

StaticBox Chute(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    return {(from + to) * 0.5f, {glm::length(along), 0.18f}, glm::degrees(std::atan2(along.y, along.x)), false, 0.02f, 0.05f};
}

const std::vector<StaticBox>& Statics() {
    static const std::vector<StaticBox> boxes = {
        Chute({-4.6f, -0.4f}, {-3.4f, -4.9f}),
        Chute({3.4f, -4.9f}, {4.6f, -0.4f}),
        {{0.0f, -6.08f}, {7.65f, 1.92f}, 0.0f, true},   // the converter's hopper
        {{0.0f, -7.8f}, {13.8f, 1.0f}, 0.0f, true},     // the floor
        {{0.0f, -8.5f}, {15.8f, 1.0f}},                 // catch-all below
        {{-6.9f, 0.75f}, {1.0f, 17.5f}},                // catch-all left
        {{6.9f, 0.75f}, {1.0f, 17.5f}},                 // catch-all right
    };
    return boxes;
}

// Drops start in the picture's columns, their rows spread over its height.
glm::vec2 DropStart(int i, int drops) {
    const int rows = (drops + kPictureSide - 1) / kPictureSide;
    const float rowHeight = 8.0f / static_cast<float>(rows);
    return {-4.0f + (static_cast<float>(i % kPictureSide) + 0.5f) * kCell,
            8.0f - (static_cast<float>(i / kPictureSide) + 0.5f) * rowHeight};
}

// Prints what a side holds, once per side, size and moment.
void PrintHolding(const char* side, int drops, const char* when, const Physics2DWorld::Census& census, int recycled) {
    static std::set<std::string> printed;
    const std::string key = std::string(side) + std::to_string(drops) + when;
    if (!printed.insert(key).second) return;
    std::printf("holds %s drops %d %s: bodies %d (awake %d), fixtures %d, contacts %d (touching %d), drops gone round %d\n",
                side, drops, when, census.bodies, census.awakeBodies, census.fixtures, census.contacts, census.touching,
                recycled);
}

class OurScene {
public:
    explicit OurScene(int drops) : _engine(EngineConfig{.fixedFrameTime = kStep}), _drops(drops) {
        Debug::SetConsoleEnabled(false);
        _engine.scenes().LoadNow(_engine.scenes().Register("Bench", [](Scene&) {}));
        for (const StaticBox& box : Statics()) {
            GameObject* wall = GameObject::Create(box.trigger ? "trigger" : "wall");
            wall->transform().SetPosition({box.centre, 0.0f});
            wall->transform().SetRotation(glm::angleAxis(glm::radians(box.degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
            auto* collider = wall->AddComponent<BoxCollider2D>();
            collider->SetSize(box.size);
            collider->SetIsTrigger(box.trigger);
            collider->SetSharedMaterial(PhysicsMaterial2D{box.friction, box.bounciness});
        }
        for (int i = 0; i < kPooledDrops; ++i) Drop({-10.0f, -10.0f})->gameObject().SetActive(false);
        _world = &SceneManager::GetActiveScene().System<Physics2DWorld>();
        // As in play, the converter is in Box2D before the drops pour: static colliders wait
        // outside it until a body could touch them, and the first drop to melt brings them in.
        // Box2D checks each new pair against the contact list of the fixture added later, and a
        // static body's list is long.
        _active.push_back(Drop(DropStart(0, drops)));
        _world->SyncTransforms();
        for (int i = 1; i < drops; ++i) _active.push_back(Drop(DropStart(i, drops)));
        Step();  // places the fixtures and finds the first contacts
        PrintHolding("ours", drops, "at start", _world->census(), _recycled);
    }
    ~OurScene() { PrintHolding("ours", _drops, "at end", _world->census(), _recycled); }

    void Step() {
        _world->FixedStep(kStep);
        for (Rigidbody2D* drop : _active) {
            const glm::vec2 at = drop->position();
            if (at.y >= kRecycleBelow) continue;
            drop->SetPosition({at.x, kRecycleTop});
            drop->SetVelocity({0.0f, 0.0f});
            ++_recycled;
        }
    }

private:
    static Rigidbody2D* Drop(glm::vec2 at) {
        GameObject* drop = GameObject::Create("drop");
        drop->transform().SetPosition({at, 0.0f});
        auto* body = drop->AddComponent<Rigidbody2D>();
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        body->SetDrag(kDropDrag);
        drop->AddComponent<CircleCollider2D>()->SetRadius(kDropRadius);
        return body;
    }

    Engine _engine;
    int _drops;
    std::vector<Rigidbody2D*> _active;
    int _recycled = 0;
    Physics2DWorld* _world = nullptr;
};

// The same bodies as Box2D sees them through our layer, which hands it the scene enlarged and
// gives every drop a mass of 1.
class BareWorld {
public:
    static constexpr float K = Box2DUnits::DefaultPerSceneUnit;

    explicit BareWorld(int drops) : _world({0.0f, -9.81f * K}), _drops(drops) {
        b2BodyDef staticDef;
        b2Body* statics = _world.CreateBody(&staticDef);
        for (const StaticBox& box : Statics()) {
            b2PolygonShape shape;
            shape.SetAsBox(0.5f * K * box.size.x, 0.5f * K * box.size.y, K * b2Vec2(box.centre.x, box.centre.y),
                           glm::radians(box.degrees));
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.isSensor = box.trigger;
            fixture.friction = box.friction;
            fixture.restitution = box.bounciness;
            statics->CreateFixture(&fixture);
        }
        const float radius = K * kDropRadius;
        for (int i = 0; i < drops; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = K * b2Vec2(DropStart(i, drops).x, DropStart(i, drops).y);
            def.allowSleep = false;
            def.linearDamping = kDropDrag;
            def.angularDamping = 0.05f;
            b2Body* drop = _world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = radius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f / (b2_pi * radius * radius);
            fixture.friction = 0.4f;
            drop->CreateFixture(&fixture);
            _active.push_back(drop);
        }
        Step();
        PrintHolding("bare", drops, "at start", census(), _recycled);
    }
    ~BareWorld() { PrintHolding("bare", _drops, "at end", census(), _recycled); }

    void Step() {
        _world.Step(kStep, Physics2DWorld::VelocityIterations, Physics2DWorld::PositionIterations);
        for (b2Body* drop : _active) {
            const b2Vec2 at = drop->GetPosition();
            if (at.y >= K * kRecycleBelow) continue;
            drop->SetTransform({at.x, K * kRecycleTop}, drop->GetAngle());
            drop->SetLinearVelocity({0.0f, 0.0f});
            ++_recycled;
        }
    }

private:
    Physics2DWorld::Census census() {
        Physics2DWorld::Census held;
        held.bodies = _world.GetBodyCount();
        held.fixtures = _world.GetProxyCount();
        held.contacts = _world.GetContactCount();
        for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
            held.awakeBodies += body->GetType() == b2_dynamicBody && body->IsAwake();
        for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext())
            held.touching += contact->IsTouching();
        return held;
    }

    b2World _world;
    int _drops;
    std::vector<b2Body*> _active;
    int _recycled = 0;
};

// Each repetition builds its world afresh: a world stepped and reset over and over drifts (its
// trees and lists age), and the two would drift apart.
void BM_OurLayer(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Step();
}

void BM_BareBox2D(benchmark::State& state) {
    BareWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class F>
double Timed(F&& step) {
    const double start = ThreadSeconds();
    step();
    return ThreadSeconds() - start;
}

// Which side steps first alternates, so that neither always finds the caches warm.
void BM_Lockstep(benchmark::State& state) {
    const int drops = static_cast<int>(state.range(0));
    OurScene scene(drops);
    BareWorld world(drops);
    double ours = 0.0, bare = 0.0;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) ours += Timed([&] { scene.Step(); });
        bare += Timed([&] { world.Step(); });
        if (!oursFirst) ours += Timed([&] { scene.Step(); });
        oursFirst = !oursFirst;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = 1e6 * ours / steps;
    state.counters["bare_us"] = 1e6 * bare / steps;
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
}

BENCHMARK(BM_OurLayer)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(kStepsPerRepetition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2D)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(kStepsPerRepetition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lockstep)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(kStepsPerRepetition)->Unit(benchmark::kMicrosecond);

// Keeps the median step time of each benchmark for the ratio line.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the lines are read by scripts too
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::pair<std::string, std::string> key{run.run_name.function_name, run.run_name.args};
                medians[key] = run.GetAdjustedCPUTime();
                if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                    lockstep[key.second] = ratio->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::pair<std::string, std::string>, double> medians;  // by benchmark and drops
    std::map<std::string, double> lockstep;                          // by drops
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
    for (const auto& [drops, ratio] : reporter.lockstep) std::printf("lockstep_ratio %.3f drops %s\n", ratio, drops.c_str());
    if (missing == 3 && reporter.lockstep.empty()) {
        std::printf("ratio unavailable (both benchmarks must run with repetitions)\n");
        return 1;
    }
    return 0;
}
