/*
 * Pins down how two kinds of single-instance component behave when copies appear, scenes change or
 * the holder is destroyed. Manager lives for the whole run and moves to the scene that survives
 * loads, while Hub belongs to one scene and goes with it. Both write to a shared hook log, so a
 * test can tell which copy really had its awake hook called. Frames are run between steps because
 * destruction and waiting tasks are checked after a frame has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/SceneSingletonComponent.h"
#include "kit/core/SingletonComponent.h"
#include "tests/engine/core/EngineFixture.h"

using namespace TremoGameKit::Core;

namespace {

std::vector<std::string> g_hooks;

struct Manager : SingletonComponent<Manager> {
    void SingletonComponentAwake() override { g_hooks.push_back("manager " + gameObject().name()); }
};

struct Hub : SceneSingletonComponent<Hub> {
    void SingletonComponentAwake() override { g_hooks.push_back("hub " + gameObject().name()); }
};

class SingletonComponentTest : public EngineTest {
protected:
    // The hook log is a global and outlives a single test, so it is emptied here before the test
    // body builds anything.
    SingletonComponentTest() { g_hooks.clear(); }

    int Register(const std::string& name, std::function<void(Scene&)> build) {
        return engine.scenes().Register(name, std::move(build));
    }
};

TEST_F(SingletonComponentTest, FirstToWakeStaysAndTheDuplicateObjectIsDestroyed) {
    GameObject* duplicate = nullptr;
    LoadScene([&](Scene&) {
        GameObject::Create("first")->AddComponent<Manager>();
        duplicate = GameObject::Create("second");
        duplicate->AddComponent<Manager>();
    });
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->gameObject().name(), "first");
    // A single entry proves that the hook of the duplicate was not called, although its component
    // was added.
    EXPECT_EQ(g_hooks, std::vector<std::string>{"manager first"});
    // The Ref is taken before the frame runs, since afterwards the raw pointer may point at a
    // freed object. The Ref can still be asked, and tests false.
    Ref<GameObject> duplicateRef(duplicate);
    Frames(1);
    EXPECT_FALSE(duplicateRef);
}

TEST_F(SingletonComponentTest, RunWideInstanceSurvivesLoadsAndBeatsTheNextScenesCopy) {
    auto build = [](const char* name) {
        // The name is captured by value because the builder runs later, at LoadNow, when the outer
        // parameter is gone. The string literals passed in outlive both.
        return [name](Scene&) { GameObject::Create(name)->AddComponent<Manager>(); };
    };
    const int a = Register("A", build("from A"));
    const int b = Register("B", build("from B"));
    engine.scenes().LoadNow(a);
    Manager* first = Manager::Instance();
    engine.scenes().LoadNow(b);
    Frames(1);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->gameObject().scene(), &engine.scenes().dontDestroyOnLoadScene());
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(g_hooks, std::vector<std::string>{"manager from A"});
}

TEST_F(SingletonComponentTest, SceneInstanceDiesWithItsSceneAndTheNextRegisters) {
    auto build = [](const char* name) {
        return [name](Scene&) { GameObject::Create(name)->AddComponent<Hub>(); };
    };
    const int a = Register("A", build("from A"));
    const int b = Register("B", build("from B"));
    engine.scenes().LoadNow(a);
    EXPECT_EQ(Hub::Instance()->gameObject().scene(), engine.scenes().activeScene());
    engine.scenes().LoadNow(b);
    ASSERT_NE(Hub::Instance(), nullptr);
    EXPECT_EQ(Hub::Instance()->gameObject().name(), "from B");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // two names.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"hub from A", "hub from B"}));
}

TEST_F(SingletonComponentTest, DestroyedInstanceCountsAsAbsent) {
    LoadScene([](Scene&) { GameObject::Create("only")->AddComponent<Manager>(); });
    Object::Destroy(&Manager::Instance()->gameObject());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), nullptr);
    GameObject::Create("replacement")->AddComponent<Manager>();
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->gameObject().name(), "replacement");
}

TEST_F(SingletonComponentTest, AwaitInstance) {
    LoadScene([](Scene&) {});
    EXPECT_EQ(Manager::Instance(), nullptr);
    Task<Manager*> waiting = Manager::AwaitInstance();
    Frames(2);
    EXPECT_FALSE(waiting.IsCompleted());

    Manager* made = GameObject::Create("late")->AddComponent<Manager>();
    // Adding the component does not finish the waiting task by itself; that takes the next frame.
    // With an instance already present, as further down, the task is complete on return.
    EXPECT_FALSE(waiting.IsCompleted());
    Frames(1);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result(), made);

    Task<Manager*> present = Manager::AwaitInstance();
    ASSERT_TRUE(present.IsCompleted());  // before returning to the caller
    EXPECT_EQ(present.Result(), made);
}

}  // namespace
