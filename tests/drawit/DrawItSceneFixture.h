/*
 * Builds a throwaway copy of the game's surroundings for each test and runs the DrawIt scene in it
 * frame by frame. The constructor points the application at a temporary preference folder and
 * asset folder; tests then add pictures and stored colour, call Launch or LaunchIntoPlay, and move
 * the character or let time pass. The static accessors reach the running scene through
 * DrawItDependencies, so they are usable only while a launched DrawIt scene is alive. Engine,
 * settings and pictures can be dropped and set up again within a test, while the preferences stay.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameSystems.h"
#include "app/scenes/Scenes.h"
#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/NormalizedColorData.h"
#include "drawit/Cargo.h"
#include "drawit/DirectionHint.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPlayer.h"
#include "drawit/Floor.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/settings/SettingsAssets.h"
#include "tests/game/settings/SettingsTestSupport.h"

// The real DrawIt scene, headless, as the game binary runs it (the boot scene first, then
// "DrawItScene"), over a fresh preference store, with pictures drawn by the test. A picture is
// rows of letters, top row first: R red, B blue, K black, W white, '.' transparent, 'a' red at
// alpha 0.01.
class DrawItSceneTest : public ::testing::Test {
protected:
    // The simulated length of every frame: 50 frames make one second, however long they really
    // take.
    static constexpr float kFrame = 0.02f;

    // The prefs folder is named after the running test. The paths are set here, before any engine
    // exists to read them.
    DrawItSceneTest() : prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Debug::SetConsoleEnabled(false);
        Application::SetDevelopmentBuild(false);
        Application::SetHeadless(true);
        Application::SetPersistentDataPath(prefs.dir());
        Application::SetAssetsPath(MakeAssets());
        SettingsAssets::Clear();
    }
    // The engine goes first, while its settings and asset files still exist. remove_all deletes
    // the links in the asset folder without following them, so the shipped assets are untouched.
    ~DrawItSceneTest() override {
        engine.reset();
        SettingsAssets::Clear();
        std::filesystem::remove_all(_assets);
    }

    // Adds a picture to the gallery list (in call order) and returns its index.
    int AddPicture(const std::vector<std::string>& rows, int resolution = 10, const std::string& id = "HEART") {
        // The number restarts after Relaunchable, so a later case overwrites the PNG of an earlier
        // one. There must be at least one row, and none shorter than the first, whose length sets
        // the width.
        const std::string name = "test/picture_" + std::to_string(_pictures.size());
        const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
        Texture2D texture(w, h);
        // Texture rows count from the bottom: of three rows, the first one given lands at y = 2
        // and the last at y = 0. Tile coordinates follow the same direction.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture.SetPixel(x, h - 1 - y, ColorOf(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
        texture.SaveToPng(_assets / "textures" / (name + ".png"));
        SettingsAssets::Provide("drawit/" + name, {{"Id", id}, {"Resolution", resolution}, {"Texture", name}});
        _pictures.push_back("drawit/" + name);
        return static_cast<int>(_pictures.size()) - 1;
    }

    static void Store(const char* colour, int quantity) { PlayerPrefs::SetInt(std::string("COLOR_QUANTITY_") + colour, quantity); }

    // Shipped settings come first, then the test's pictures, then the caller's values. update
    // replaces whole top-level keys, so a "Levels" passed in would replace the added pictures.
    void Launch(nlohmann::json settings = nlohmann::json::object()) {
        nlohmann::json json = Resources::LoadJson("settings/DrawItGameSettings").value_or(nlohmann::json::object());
        json["Levels"] = _pictures;
        json.update(settings);
        SettingsAssets::Provide("DrawItGameSettings", json);
        engine = std::make_unique<Engine>(EngineConfig{.fixedFrameTime = kFrame});
        // As the game installs them, in frame order; the renderer last.
        GameSystemsOptions systems;
        systems.headless = !inWindow;
        systems.window = WindowOptions{.vsync = false, .hidden = true};
        // A hidden window need not have the focus, and play must not pause because of that.
        systems.followsFocus = false;
        render = &InstallGameSystems(*engine, systems);
        RegisterScenes(engine->scenes(), "DrawItScene");
        engine->scenes().LoadNow(0);
        Frames(3);
    }
    // Until play starts (the overview lasts three seconds).
    void LaunchIntoPlay(nlohmann::json settings = nlohmann::json::object()) {
        Launch(std::move(settings));
        // 400 frames are 8 s, well past the overview, so a launch that gets stuck ends in a
        // failure and not in an endless loop. The ASSERT leaves only this helper, not the calling
        // test.
        for (int i = 0; i < 400 && State() != DrawItGameState::Game; ++i) Frames(1);
        ASSERT_EQ(State(), DrawItGameState::Game);
    }

    // Ends the run so that a table of cases can launch again from scratch.
    void Relaunchable() {
        // Preferences and the temporary asset folder are kept: colour stored for one case is still
        // there in the next unless it is set again.
        engine.reset();
        SettingsAssets::Clear();
        _pictures.clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 0.14 s gives 7 frames even if the division lands
    // just under 7, where plain truncation would give 6.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    static DrawItGameManager& Game() { return *DrawItDependencies::GameManager(); }
    static DrawItLevelManager& Board() { return *DrawItDependencies::LevelManager(); }
    static DrawItPlayer& Player() { return *DrawItDependencies::Player(); }
    static DrawItGameState State() { return Game().State().Value(); }
    static Scene& ActiveScene() { return SceneManager::GetActiveScene(); }

    // Puts the character there; triggers notice it at the next physics step.
    void Place(glm::vec3 position) {
        Player().transform().SetPosition(position);
        Frames(1);
    }
    // Throws when the picture has no such area, so the test fails with the colour's name and not
    // on a null pointer.
    static Cargo& Area(const char* colour) {
        for (Cargo* area : Board().CargoAreas())
            if (NormalizedColorTypeName(area->GetNormalizedColorData()->GetNormalizedColorType()) == std::string(colour))
                return *area;
        throw std::runtime_error(std::string("no cargo area of ") + colour);
    }
    // Unlike Place, this runs no frame; the area notices the character only once the caller steps
    // the engine.
    static void StandIn(Cargo& area) { Player().transform().SetPosition(area.transform().position()); }
    // x counts from the left and y from the bottom row, so (0, 0) is the last row's first letter.
    static Floor& Tile(int x, int y) {
        for (Floor* floor : Board().Floors())
            if (floor->X() == x && floor->Y() == y) return *floor;
        throw std::runtime_error("no tile " + std::to_string(x) + "_" + std::to_string(y));
    }
    // The colours of the hints that show.
    static std::vector<std::string> ShownHints() {
        // Keeps the order of the player's hints, and tests compare the whole list.
        std::vector<std::string> shown;
        for (const auto& hint : Player().Hints())
            if (hint && hint->gameObject().activeSelf())
                shown.emplace_back(NormalizedColorTypeName(hint->GetNormalizedColorData()->GetNormalizedColorType()));
        return shown;
    }

    TempPrefs prefs;
    // Declared after prefs, so even by default it would be destroyed before the preference folder.
    std::unique_ptr<Engine> engine;
    bool inWindow = false;  // drawn in a real hidden window (needs a display) instead of headless
    // Null until Launch sets it.
    RenderSystem* render = nullptr;

private:
    static Color Hex(const char* text) {
        Color color;
        Color::TryParseHex(text, color);
        return color;
    }
    // 'a' is the red of 'R' (232/255 is 0.91) at almost no opacity. Any letter not listed is
    // transparent, just like '.'.
    static Color ColorOf(char c) {
        switch (c) {
            case 'R': return Hex("#e8303a");
            case 'B': return Hex("#2f6fe8");
            case 'K': return Hex("#262626");
            case 'W': return Color::white();
            case 'a': return Color(0.91f, 0.19f, 0.23f, 0.01f);
            default: return Color::clear();
        }
    }

    // Mirrors the shipped assets with links, so nothing is copied, yet test pictures can be
    // written beside them.
    std::filesystem::path MakeAssets() {
        namespace fs = std::filesystem;
        _assets = prefs.dir().parent_path() / (prefs.dir().filename().string() + "-assets");
        // Leftovers of an earlier run would make creating the links fail, as a link cannot replace
        // an existing name.
        fs::remove_all(_assets);
        const fs::path shipped = MELTPAINT_SOURCE_DIR "/assets";
        fs::create_directories(_assets / "textures" / "test");
        // "textures" must be a real folder: through a link, the test PNGs would be written into
        // the source tree. Its entries are linked one by one below.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "textures") fs::create_directory_symlink(entry.path(), _assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "textures"))
            fs::create_directory_symlink(entry.path(), _assets / "textures" / entry.path().filename());
        return _assets;
    }

    std::filesystem::path _assets;
    // Asset names in the order added; the stored level index counts into this list.
    std::vector<std::string> _pictures;
};
