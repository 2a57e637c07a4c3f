#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

std::vector<std::string> g_calls;

// Records its phases; `onBegin` runs inside its BeginFrame, where the engine walks its systems.
class Probe : public EngineSystem {
public:
    explicit Probe(std::string name, std::function<void()> onBegin = {})
        : _name(std::move(name)), _onBegin(std::move(onBegin)) {}
    void BeginFrame() override {
        g_calls.push_back(_name + ".BeginFrame");
        if (auto once = std::exchange(_onBegin, {})) once();
    }
    void AfterUpdate() override { g_calls.push_back(_name + ".AfterUpdate"); }
    void Render() override { g_calls.push_back(_name + ".Render"); }
    void EndOfFrame() override { g_calls.push_back(_name + ".EndOfFrame"); }

private:
    std::string _name;
    std::function<void()> _onBegin;
};

class Late final : public Probe {
public:
    Late() : Probe("late") {}
};

class SystemsTest : public EngineTest {
protected:
    SystemsTest() { g_calls.clear(); }
};

TEST_F(SystemsTest, EachPhaseCallsTheSystemsInTheOrderTheyWereInstalled) {
    engine.AddSystem<Probe>("first");
    engine.AddSystem<Late>();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.BeginFrame", "late.BeginFrame", "first.AfterUpdate",
                                                 "late.AfterUpdate", "first.Render", "late.Render",
                                                 "first.EndOfFrame", "late.EndOfFrame"}));
}

// Adding used to push onto the list the frame was walking: a use after free when the walk went on
// to the system after the one that added.
TEST_F(SystemsTest, ASystemInstalledDuringAFrameIsFoundAtOnceAndRunsFromTheNextFrame) {
    Late* late = nullptr;
    engine.AddSystem<Probe>("first", [&] {
        for (int i = 0; i < 64; ++i) engine.AddSystem<Probe>("filler");  // outgrows the list's storage
        late = &engine.AddSystem<Late>();
    });
    engine.AddSystem<Probe>("second");
    Frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "second.BeginFrame"), 1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(engine.GetSystem<Late>(), late);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.BeginFrame"), 0);
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls.front(), "first.BeginFrame");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.BeginFrame"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.EndOfFrame"), 1);
}

TEST_F(SystemsTest, ARequiredSystemThatIsMissingNamesItselfAndItsInstallCall) {
    try {
        engine.RequireSystem<Late>("engine.AddSystem<Late>()");
        FAIL() << "a missing system was handed out";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Late is not installed"), std::string::npos) << message;
        EXPECT_NE(message.find("engine.AddSystem<Late>()"), std::string::npos) << message;
    }
    Late& late = engine.AddSystem<Late>();
    EXPECT_EQ(&engine.RequireSystem<Late>("unused"), &late);
}

// A scene system made during the fixed step (a first collider added by a step callback) must not
// grow the list the step walks; it steps from the next fixed step on.
class StepProbe : public SceneSystem {
public:
    explicit StepProbe(Scene& scene) : _scene(scene) {}
    void FixedStep(float) override;
    int steps = 0;

private:
    Scene& _scene;
};

template <int N>
class Filler : public SceneSystem {
public:
    explicit Filler(Scene&) {}
};

class MadeInStep : public SceneSystem {
public:
    explicit MadeInStep(Scene&) {}
    void FixedStep(float) override { ++steps; }
    int order() const override { return -1; }  // sorts ahead of the one that made it
    int steps = 0;
};

template <int... N>
void MakeFillers(Scene& scene, std::integer_sequence<int, N...>) {
    (scene.System<Filler<N>>(), ...);
}

void StepProbe::FixedStep(float) {
    if (steps++ > 0) return;
    MakeFillers(_scene, std::make_integer_sequence<int, 40>());
    _scene.System<MadeInStep>();
}

TEST_F(SystemsTest, ASceneSystemMadeDuringTheFixedStepStepsFromTheNextStep) {
    LoadScene([](Scene& scene) {
        scene.System<StepProbe>();
        scene.System<Filler<99>>();  // the step walks on past the one that makes a system
    });
    Scene& scene = *engine.scenes().activeScene();
    Frames(1);  // one 0.02 s fixed step
    ASSERT_NE(scene.FindSystem<MadeInStep>(), nullptr);
    EXPECT_EQ(scene.FindSystem<MadeInStep>()->steps, 0);
    Frames(1);
    EXPECT_EQ(scene.FindSystem<MadeInStep>()->steps, 1);
    EXPECT_EQ(scene.FindSystem<StepProbe>()->steps, 2);
}

}  // namespace
