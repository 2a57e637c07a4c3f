// The cost of a level's picture in the real melting scene, headless: building the targets of a
// 256 × 256 opaque picture (65,536 targets, each with its hidden drop) against the same scene with
// an empty picture, and an idle menu frame (no flame burning, no drop awake) of that level against
// one of a 64 × 64 level. Prints
//   ns_per_target <n>     want < 2000
//   bytes_per_target <n>  heap bytes, want < 1024
//   ns_per_target_border_colliders_only <n>  the same with colliders on the picture's edge only
//   unload_ns_per_target <n>  unloading the scene again: must stay linear in the picture
//   idle_ratio <r>        idle frame 256² ÷ 64², want ≤ 1.5
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "app/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kIdleWarmup = 60;
constexpr int kIdleFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

// The shipped assets beside a textures folder that also holds the bench's pictures.
fs::path MakeAssets(const fs::path& root) {
    const fs::path shipped = fs::path(__FILE__).parent_path().parent_path() / "assets";
    fs::create_directories(root / "textures" / "bench");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "textures") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "textures"))
        fs::create_directory_symlink(entry.path(), root / "textures" / entry.path().filename());
    for (int side : {8, 64, 256}) {
        for (bool opaque : {true, false}) {
            Texture2D picture(side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    picture.SetPixel(x, y, opaque ? Color((x % 7) / 7.0f, (y % 5) / 5.0f, 0.5f, 1.0f) : Color::clear());
            picture.SaveToPng(root / "textures" / "bench" / (std::to_string(side) + (opaque ? "" : "_empty") + ".png"));
        }
    }
    return root;
}

// The real melting scene, headless, playing one level with the given picture.
struct Level {
    explicit Level(const std::string& picture) {
        SettingsAssets::Provide("levels/Bench", {{"Texture", "bench/" + picture}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Bench"}}});
        RegisterScenes(engine.scenes(), "GameScene");
    }

    // Seconds from loading the scene until every target has started, and the menu shows.
    double Build() {
        const int index = engine.scenes().BuildIndexOf("GameScene");
        const auto start = Clock::now();
        engine.scenes().LoadNow(index);
        for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    double IdleFrameSeconds() {
        for (int i = 0; i < kIdleWarmup; ++i) engine.RunFrame(kFrame);
        const auto start = Clock::now();
        for (int i = 0; i < kIdleFrames; ++i) engine.RunFrame(kFrame);
        return std::chrono::duration<double>(Clock::now() - start).count() / kIdleFrames;
    }

    Engine engine{EngineConfig{.fixedFrameTime = kFrame}};
    RenderSystem& render = RenderSystem::Install(engine, true);
};

size_t HeapInUse() { return mallinfo2().uordblks; }

struct BuildCost {
    double seconds;
    size_t bytes;
    double unloadSeconds;
};

BuildCost Measure(const std::string& picture) {
    const size_t before = HeapInUse();
    auto level = std::make_unique<Level>(picture);
    const double seconds = level->Build();
    const size_t bytes = HeapInUse() - before;
    const auto start = Clock::now();
    level.reset();
    return {seconds, bytes, std::chrono::duration<double>(Clock::now() - start).count()};
}

double IdleFrame(const std::string& picture) {
    Level level(picture);
    level.Build();
    return level.IdleFrameSeconds();
}

}  // namespace

int main() {
    Debug::SetConsoleEnabled(false);
    Application::SetHeadless(true);
    const fs::path data = fs::temp_directory_path() / ("meltpaint-level-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    Application::SetAssetsPath(MakeAssets(data / "assets"));
    Application::SetPersistentDataPath(data);
    PlayerPrefs::Open(data);

    Measure("8");  // settings, templates and first-use caches out of the way
    const BuildCost empty = Measure("256_empty");
    const BuildCost full = Measure("256");
    const double targets = 256.0 * 256.0;
    std::printf("ns_per_target %.0f\n", (full.seconds - empty.seconds) / targets * 1e9);
    std::printf("bytes_per_target %.0f\n", (static_cast<double>(full.bytes) - static_cast<double>(empty.bytes)) / targets);
    std::printf("unload_ns_per_target %.0f\n", (full.unloadSeconds - empty.unloadSeconds) / targets * 1e9);
    // For comparison: colliders only on the picture's edge, as large pictures may choose.
    auto settings = Resources::LoadJson("settings/GameSettings").value_or(nlohmann::json::object());
    settings["TargetParticleEnableBorderCollidersOnly"] = true;
    SettingsAssets::Provide("GameSettings", settings);
    const BuildCost border = Measure("256");
    std::printf("ns_per_target_border_colliders_only %.0f\n", (border.seconds - empty.seconds) / targets * 1e9);
    SettingsAssets::Provide("GameSettings", Resources::LoadJson("settings/GameSettings").value_or(nlohmann::json::object()));

    const double small = IdleFrame("64");
    const double large = IdleFrame("256");
    std::printf("idle_frame_us_64 %.1f\nidle_frame_us_256 %.1f\n", small * 1e6, large * 1e6);
    std::printf("idle_ratio %.2f\n", large / small);

    PlayerPrefs::Close();
    fs::remove_all(data);
    return 0;
}
