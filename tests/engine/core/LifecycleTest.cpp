/*
 * Runs small scenes through whole frames and checks when the engine calls a component's hooks.
 * Recorder components append "name.Hook" entries to one shared list, g_calls, and the tests
 * compare positions and counts in it after LoadScene and Frames. A frame advances game time by
 * 0.02 s at normal scale, so frame counts translate into expected fixed steps and delays. Where
 * objects are destroyed, Ref handles tell whether they are gone without touching a dangling
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void Awake() override { g_calls.push_back(_name + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_name + ".OnEnable"); }
    void Start() override { g_calls.push_back(_name + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(_name + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(_name + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_name + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
};

// Finds the first matching entry, so a hook that repeats each frame is judged by its first call.
// An absent call gives -1, below every real position, so EXPECT_LT fails when its right-hand call
// is missing.
int IndexOf(const std::string& call) {
    for (size_t i = 0; i < g_calls.size(); ++i)
        if (g_calls[i] == call) return static_cast<int>(i);
    return -1;
}

int CountOf(const std::string& call) { return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call)); }

class LifecycleTest : public EngineTest {
protected:
    // g_calls outlives a single test, while GoogleTest builds a new fixture object for each one,
    // so every test starts with an empty list.
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, FrameOrderAcrossAScene) {
    LoadScene([](Scene&) {
        GameObject::Create("a")->AddComponent<Recorder>("a");
        GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    // The whole scene wakes at load, every Awake before any Start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Frames(1);
    // b is the later object, so its call in one phase coming before a's in the next shows that
    // phases run across the whole scene, not object by object.
    EXPECT_LT(IndexOf("b.Awake"), IndexOf("a.Start"));
    EXPECT_LT(IndexOf("b.Start"), IndexOf("a.FixedUpdate"));
    EXPECT_LT(IndexOf("a.FixedUpdate"), IndexOf("a.Update"));
    EXPECT_LT(IndexOf("b.Update"), IndexOf("a.LateUpdate"));
    EXPECT_EQ(CountOf("a.FixedUpdate"), 1);  // 0.02 s frame, 0.02 s step
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    LoadScene([](Scene&) { GameObject::Create("a")->AddComponent<Recorder>("a"); });
    // Half speed turns four 0.02 s frames into 0.04 s of game time, which is two fixed steps,
    // while Update still runs in all four. At scale 0 no game time builds up and the count stays
    // at 2.
    Time::SetTimeScale(0.5f);
    Frames(4);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 2);
    EXPECT_EQ(CountOf("a.Update"), 4);
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 2);
    Time::SetTimeScale(1.0f);
}

// An ad closing while the player has paused must not start time again.
TEST_F(LifecycleTest, TimeRunsOnlyWhenNoStopReasonHolds) {
    LoadScene([](Scene&) { GameObject::Create("a")->AddComponent<Recorder>("a"); });
    // Each reason is held separately: resuming the ad leaves Pause in force, so the scale stays 0.
    // Once Pause is resumed too, the next two frames give one step each, and the four stopped
    // frames are not caught up.
    Time::Stop(TimeStopReason::Pause);
    Time::Stop(TimeStopReason::FullScreenAd);
    Frames(2);
    Time::Resume(TimeStopReason::FullScreenAd);
    Frames(2);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Time::IsStoppedFor(TimeStopReason::Pause));
    Time::Resume(TimeStopReason::Pause);
    Frames(2);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRunsChildrenFirst) {
    GameObject* parent = nullptr;
    LoadScene([&](Scene&) {
        parent = GameObject::Create("parent");
        parent->AddComponent<Recorder>("parent");
        GameObject::Create("child", &parent->transform())->AddComponent<Recorder>("child");
    });
    Frames(1);
    // The handle turns false once the object is destroyed, so it can still be asked when parent
    // itself must no longer be used.
    Ref<GameObject> handle(parent);
    Object::Destroy(parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_LT(IndexOf("child.OnDestroy"), IndexOf("parent.OnDestroy"));
    EXPECT_LT(IndexOf("parent.OnDisable"), IndexOf("parent.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
    GameObject* object = nullptr;
    LoadScene([&](Scene&) { object = GameObject::Create("a"); });
    Ref<GameObject> handle(object);
    Object::Destroy(object, 0.1f);
    // Four frames make 0.08 s, short of the 0.1 s delay, and two more make 0.12 s, past it.
    // Neither check sits on the boundary, where rounding could decide.
    Frames(4);
    EXPECT_TRUE(handle);
    Frames(2);
    EXPECT_FALSE(handle);
}

class SelfDestroyer : public Component {
public:
    void Update() override {
        // Counted first, so that nothing follows the call that destroys this component's own
        // object.
        ++updates;
        Object::DestroyImmediate(&gameObject());
    }
    static inline int updates = 0;
};

TEST_F(LifecycleTest, DestroyingItselfInsideUpdateIsSafe) {
    SelfDestroyer::updates = 0;
    LoadScene([](Scene&) {
        for (int i = 0; i < 3; ++i) GameObject::Create("s")->AddComponent<SelfDestroyer>();
    });
    Frames(3);
    // Each object updates once, in the first frame. A lower total would mean that a destruction
    // made the engine skip a neighbour, a higher one that a destroyed object was updated again.
    EXPECT_EQ(SelfDestroyer::updates, 3);
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdatesAndWakeOnFirstActivation) {
    GameObject* object = nullptr;
    LoadScene([&](Scene&) {
        object = GameObject::Create("a");
        // Deactivated before the component is added, so that the scene load has nothing to wake.
        object->SetActive(false);
        object->AddComponent<Recorder>("a");
    });
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    // Activation wakes the component inside SetActive, before any frame runs. The deactivation
    // below reports OnDisable just as directly.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(CountOf("a.Update"), 1);
    object->SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    Frames(2);
    EXPECT_EQ(CountOf("a.Update"), 1);
}

TEST_F(LifecycleTest, DisabledComponentAndPausedUpdateSkipUpdate) {
    Recorder* recorder = nullptr;
    LoadScene([&](Scene&) { recorder = GameObject::Create("a")->AddComponent<Recorder>("a"); });
    Frames(1);
    recorder->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(CountOf("a.Update"), 1);
    recorder->SetEnabled(true);
    // The first frame ran both hooks and the disabled one neither; the coming frame runs
    // LateUpdate alone, leaving Update at 1 and LateUpdate at 2.
    recorder->SetUpdateEnabled(false);
    Frames(1);
    EXPECT_EQ(CountOf("a.Update"), 1);
    EXPECT_EQ(CountOf("a.LateUpdate"), 2);  // only Update leaves
    recorder->SetUpdateEnabled(true);
    Frames(1);
    EXPECT_EQ(CountOf("a.Update"), 2);
}

class Spawner : public Component {
public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>("late");
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateJoinNextFrame) {
    LoadScene([](Scene&) { GameObject::Create("spawner")->AddComponent<Spawner>(); });
    Frames(1);
    // The new object wakes within the frame that made it, but gets no Update until the next one.
    EXPECT_EQ(CountOf("late.Awake"), 1);
    EXPECT_EQ(CountOf("late.Update"), 0);
    Frames(1);
    EXPECT_LT(IndexOf("late.Start"), IndexOf("late.Update"));
}

TEST_F(LifecycleTest, TemplatesWakeAfterTheirFieldsAreSet) {
    struct Configured : Component {
        int value = 0;
        // Staying at -1 would mean that Awake never ran, and 0 that it ran before the template set
        // value.
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    LoadScene([](Scene&) {});
    Template<Configured> make([] {
        auto* made = GameObject::Create("made")->AddComponent<Configured>();
        made->value = 7;
        return made;
    });
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    Configured* made = Instantiate(make, {1, 2, 3}, glm::quat(1, 0, 0, 0), &parent->transform());
    EXPECT_EQ(made->seenAtAwake, 7);
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    // Instantiate takes a world position: under a parent at x = 10 the object still stands at x =
    // 1, where a local reading would give 11.
    EXPECT_NEAR(made->transform().position().x, 1.0f, 1e-5f);
}

TEST_F(LifecycleTest, SceneLoadsAtEndOfFrameAndKeepsDontDestroyOnLoad) {
    Ref<GameObject> kept, dropped;
    const int first = engine.scenes().Register("First", [&](Scene&) {
        GameObject* a = GameObject::Create("kept");
        a->AddComponent<Recorder>("kept");
        DontDestroyOnLoad(a);
        kept = a;
        dropped = GameObject::Create("dropped");
    });
    engine.scenes().Register("Second", [](Scene&) { GameObject::Create("fresh")->AddComponent<Recorder>("fresh"); });
    engine.scenes().LoadNow(first);
    Frames(1);
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");  // not yet
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(CountOf("kept.OnDestroy"), 0);
    Frames(1);
    // One update came before the load was requested, one in the frame that ends with the load and
    // one in the new scene, so the kept object misses no frame.
    EXPECT_EQ(CountOf("kept.Update"), 3);
    EXPECT_EQ(CountOf("fresh.Start"), 1);
}

struct DestroysItselfAtWake : Recorder {
    DestroysItselfAtWake() : Recorder("doomed") {}
    void Awake() override {
        Recorder::Awake();
        Object::Destroy(&gameObject());
    }
};

// A scene's object destroyed at wake-up (a duplicate manager) is gone before the scene's first
// frame: its Start never runs, whether the load came at the end of a frame or directly.
TEST_F(LifecycleTest, ObjectDestroyedAtWakeDuringALoadNeverStarts) {
    const int scene = engine.scenes().Register("Doomed", [](Scene&) { GameObject::Create("d")->AddComponent<DestroysItselfAtWake>(); });
    engine.scenes().LoadNow(scene);
    Frames(1);
    SceneManager::LoadScene("Doomed");
    // The first of these frames ends with the load; the second is the new scene's first, where a
    // surviving object would have started.
    Frames(2);
    EXPECT_EQ(CountOf("doomed.Awake"), 2);
    EXPECT_EQ(CountOf("doomed.Start"), 0);
    EXPECT_EQ(CountOf("doomed.Update"), 0);
    EXPECT_EQ(CountOf("doomed.OnDestroy"), 2);
}

struct LeavesEffect : Component {
    void OnDestroy() override { effect = GameObject::Create("effect")->AddComponent<Recorder>("effect"); }
    static inline Ref<Recorder> effect;
};

// A leaving effect made in OnDestroy while its scene unloads must not slip into the scene that
// survives loads and live on forever.
TEST_F(LifecycleTest, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    const int first = engine.scenes().Register("First", [](Scene&) { GameObject::Create("a")->AddComponent<LeavesEffect>(); });
    const int second = engine.scenes().Register("Second", [](Scene&) {});
    engine.scenes().LoadNow(first);
    // This load unloads the first scene, whose OnDestroy creates the effect midway. Both the
    // persistent scene and the new active one are checked, since the effect could have landed in
    // either.
    engine.scenes().LoadNow(second);
    EXPECT_FALSE(LeavesEffect::effect);
    EXPECT_EQ(CountOf("effect.OnDestroy"), 1);
    EXPECT_EQ(engine.scenes().dontDestroyOnLoadScene().objectCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    LoadScene([](Scene&) {});
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(log.ContainsSubstring("Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scene0");
}

}  // namespace
