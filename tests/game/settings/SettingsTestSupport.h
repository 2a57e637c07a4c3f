/*
 * Gives the settings tests their common ground: a private preference folder, records built from
 * JSON, and an engine scene with a Services hub. A test derived from SettingsTest starts with no
 * provided records and a non-development build; it calls Record for its content and Hub when the
 * rule under test looks things up through Services.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"
#include "tests/engine/core/EngineFixture.h"

// A preference store of its own in a fresh folder, for one test.
class TempPrefs {
public:
    explicit TempPrefs(const std::string& name)
        : _dir(std::filesystem::temp_directory_path() /
               ("meltpaint-" + name + "-" + std::to_string(::getpid()))) {
        // The process id keeps parallel runs apart; the removal clears leftovers of an earlier
        // process with the same id.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        PlayerPrefs::Open(_dir);
    }
    ~TempPrefs() {
        // The store is closed before its folder is deleted.
        PlayerPrefs::Close();
        std::filesystem::remove_all(_dir);
    }
    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

// A record built from JSON as if it were the file settings/<name>.json.
template <class T>
std::shared_ptr<const T> Record(const std::string& name, nlohmann::json json) {
    // Provide has to come first, as Load looks the name up at once.
    SettingsAssets::Provide(name, std::move(json));
    return SettingsAssets::Load<T>(name);
}

// An engine whose scene holds only a Services hub, for the rules that read the lookups.
class SettingsTest : public EngineTest {
protected:
    SettingsTest() : _prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
        Application::SetDevelopmentBuild(false);
        SettingsAssets::Clear();
    }
    ~SettingsTest() override {
        // Provided records and the build flag are static state, so they are reset for the next
        // test. This body runs while _prefs is still open.
        SettingsAssets::Clear();
        Application::SetDevelopmentBuild(false);
    }

    void Hub(std::shared_ptr<const GameSettings> game, std::shared_ptr<const LevelSettings> levels = nullptr,
             std::shared_ptr<const DebugSettings> debug = nullptr) {
        // A test may pass only the settings it cares about; the others become default objects, so
        // the hub never holds null.
        if (!levels) levels = std::make_shared<LevelSettings>();
        if (!debug) debug = std::make_shared<DebugSettings>();
        LoadScene([=](Scene&) { GameObject::Create("Services")->AddComponent<Services>(game, levels, debug); });
        Frames(1);
    }

    TempPrefs _prefs;
};
