#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameSystems.h"
#include "app/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/settings/SettingsAssets.h"
#include "tests/game/settings/SettingsTestSupport.h"

// The real melting scene, headless, as the game binary runs it (the boot scene first, then
// "GameScene"), over a fresh preference store. The shipped content is used, except that the level
// list holds one 10 × 10 picture, so a level has exactly 100 pixels.
class GameSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    GameSceneTest() : prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Debug::SetConsoleEnabled(false);
        Application::SetDevelopmentBuild(false);
        Application::SetHeadless(true);
        Application::SetPersistentDataPath(prefs.dir());
        Application::SetAssetsPath(MakeAssets());
        SettingsAssets::Clear();
        SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/square_10"}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Test_100"}}});
    }
    ~GameSceneTest() override {
        engine.reset();
        SettingsAssets::Clear();
        std::filesystem::remove_all(_assets);
    }

    // A shipped settings file with some fields changed.
    static void Patch(const std::string& name, const nlohmann::json& fields) {
        nlohmann::json json = Resources::LoadJson("settings/" + name).value_or(nlohmann::json::object());
        json.update(fields);
        SettingsAssets::Provide(name, json);
    }

    // Starts the program's scenes and runs until the level's menu shows (and one frame more, as a
    // finger could not press start in the frame the menu appears).
    void Launch() {
        Start();
        WaitForMenu();
    }
    // The program's scenes, up to the game scene's first frame.
    void Start() {
        engine = std::make_unique<Engine>(EngineConfig{.fixedFrameTime = kFrame});
        GameSystemsOptions systems;
        systems.more = [this](Engine& engine) { InstallSystems(engine); };
        InstallGameSystems(*engine, systems);
        RegisterScenes(engine->scenes(), "GameScene");
        engine->scenes().LoadNow(0);
        Frames(3);
    }
    // The same scenes in a hidden window, for tests of what is drawn, up to the level's menu.
    void LaunchInWindow() {
        engine = std::make_unique<Engine>(EngineConfig{.fixedFrameTime = kFrame});
        GameSystemsOptions systems;
        systems.headless = false;
        systems.window = WindowOptions{.vsync = false, .hidden = true};
        systems.followsFocus = false;
        render = &InstallGameSystems(*engine, systems);
        RegisterScenes(engine->scenes(), "GameScene");
        engine->scenes().LoadNow(0);
        WaitForMenu();
        Seconds(0.6f);  // tabs and counters settle
    }
    // The window's picture, kept in $MELTPAINT_SHOTS when it is set, for a person to look at.
    std::filesystem::path KeepShot(const std::string& picture) {
        const char* kept = std::getenv("MELTPAINT_SHOTS");
        const auto file = (kept && *kept ? std::filesystem::path(kept) : prefs.dir()) / picture;
        EXPECT_TRUE(render->Screenshot(file));
        return file;
    }
    // More run-wide systems (audio, say) before the first scene wakes.
    virtual void InstallSystems(Engine& /*engine*/) {}
    void WaitForMenu() {
        for (int i = 0; i < 50 && !(Game() && Game()->GameState() == GameState::Menu); ++i) Frames(1);
        ASSERT_TRUE(Game()) << "no GameManager in the scene";
        ASSERT_EQ(Game()->GameState(), GameState::Menu);
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    GameManager* Game() const { return Services::Instance() ? ObjectExtensions::GameManager(nullptr) : nullptr; }
    void Detach(int pixels) {
        for (int i = 0; i < pixels; ++i) Game()->OnMainResourceDetached();
    }

    TempPrefs prefs;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;  // the window's, after LaunchInWindow

private:
    // The shipped assets, beside a textures folder that also holds the test picture.
    std::filesystem::path MakeAssets() {
        namespace fs = std::filesystem;
        _assets = prefs.dir().parent_path() / (prefs.dir().filename().string() + "-assets");
        fs::remove_all(_assets);
        const fs::path shipped = MELTPAINT_SOURCE_DIR "/assets";
        fs::create_directories(_assets / "textures" / "test");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "textures") fs::create_directory_symlink(entry.path(), _assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "textures"))
            fs::create_directory_symlink(entry.path(), _assets / "textures" / entry.path().filename());
        Texture2D square(10, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) square.SetPixel(x, y, Color(0.2f, 0.6f, 0.9f, 1.0f));
        square.SaveToPng(_assets / "textures" / "test" / "square_10.png");
        return _assets;
    }

    std::filesystem::path _assets;
};
