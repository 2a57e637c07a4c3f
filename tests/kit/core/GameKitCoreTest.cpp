/*
 * Checks that the launch counter grows by one per run of the app and is kept in PlayerPrefs on
 * disk. Each simulated run builds an engine, loads a scene holding the kit object and runs one
 * frame, since the count is made in that frame and not when the scene wakes. The preferences stay
 * open across runs, so they carry the count from one engine to the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "kit/core/GameKitCore.h"

using namespace TremoGameKit::Core;

namespace {

namespace fs = std::filesystem;

class GameKitCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("kit-launches-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ASSERT_TRUE(PlayerPrefs::Open(dir));
    }
    void TearDown() override {
        // The store is closed before its folder is deleted.
        PlayerPrefs::Close();
        fs::remove_all(dir);
        Debug::SetConsoleEnabled(true);
    }

    // One run of the app: the scene wakes, the first frame runs the start-up steps.
    static void Launch() {
        // A local engine, destroyed at the end of Launch, so the next call starts a new run.
        Engine engine({.fixedFrameTime = 0.02f});
        engine.scenes().Register("Boot", [](Scene&) { GameObject::Create("kit")->AddComponent<GameKitCore>(); });
        engine.scenes().LoadNow(0);
        EXPECT_NE(GameKitCore::Instance(), nullptr);
        engine.RunFrame(0.02f);
    }

    fs::path dir;
};

TEST_F(GameKitCoreTest, EachLaunchAddsOneAndReachesTheDisk) {
    // Without a stored count the result is 0.
    EXPECT_EQ(GameKitCore::GetAppLaunches(), 0);
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt(GameKitCore::APP_LAUNCHES), 1);
    Launch();
    Launch();
    // Closing and opening again makes the check read what was saved, not what was held in memory.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("APP_LAUNCHES"), 3);
    EXPECT_EQ(GameKitCore::GetAppLaunches(), 3);
}

TEST_F(GameKitCoreTest, NoCountBeforeTheStartUpStep) {
    Engine engine({.fixedFrameTime = 0.02f});
    engine.scenes().Register("Boot", [](Scene&) { GameObject::Create("kit")->AddComponent<GameKitCore>(); });
    engine.scenes().LoadNow(0);
    // Loading has already woken the kit object, yet the key must not exist until the first frame.
    EXPECT_FALSE(PlayerPrefs::HasKey(GameKitCore::APP_LAUNCHES));
    engine.RunFrame(0.02f);
    EXPECT_EQ(GameKitCore::GetAppLaunches(), 1);
}

// Every scene may carry its own copy of the run-wide kit object; only the first counts a launch.
TEST_F(GameKitCoreTest, ACopyInTheNextSceneCountsNothing) {
    Engine engine({.fixedFrameTime = 0.02f});
    auto withKit = [](Scene&) { GameObject::Create("kit")->AddComponent<GameKitCore>(); };
    engine.scenes().Register("First", withKit);
    engine.scenes().Register("Second", withKit);
    engine.scenes().LoadNow(0);
    engine.RunFrame(0.02f);
    SceneManager::LoadScene("Second");
    // Gives the requested load time to happen and the second copy time to be removed.
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.02f);
    EXPECT_EQ(GameKitCore::GetAppLaunches(), 1);
    EXPECT_EQ(FindObjectsOfType<GameKitCore>().size(), 1u);
}

}  // namespace
