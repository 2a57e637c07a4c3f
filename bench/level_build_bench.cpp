// The cost of a level's picture in the real melting scene: building the cells of a 256 × 256
// opaque picture (65,536 cells, with the drop pool built) against the same scene with an empty
// picture, headless; the flame's damage over that picture; and an idle menu frame of that level
// against one of a 64 × 64 level, headless and, when there is a display, drawn. Medians of
// interleaved rounds. Prints
//   ns_per_target <n>     want ≤ 200 (against the empty 256² picture)
//   bytes_per_target <n>  heap bytes, want ≤ 400 (likewise)
//   ns_per_target_over_8px, bytes_per_target_over_8px  the same against an 8² level: all the
//                         big level costs, its dense grid and its own texture included
//   ns_per_target_border_colliders_only <n>  the same with only the picture's edge reachable
//   unload_ns_per_target <n>  unloading the scene again
//   ns_per_hit <n>        a flame's capsule over the 256² picture, damage and heat applied, want ≤ 15
//   idle_ratio <r>        headless idle frame 256² ÷ 64²
//   drawn_idle_ratio <r>  drawn idle frame 256² ÷ 64² (with a display), want ≤ 1.5
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kIdleWarmup = 60;
constexpr int kIdleFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRounds = 5;
constexpr int kFlameCalls = 200;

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

// The game's systems, in its order; the renderer last.
RenderSystem& InstallSystems(Engine& engine, bool headless) {
    InputSystem::Install(engine);
    engine.AddSystem<UiSystem>();
    engine.AddSystem<VirtualCameraRegistry>();
    TweenManager::Instance();
    return RenderSystem::Install(engine, headless);
}

// The real melting scene, headless, playing one level with the given picture.
struct Level {
    explicit Level(const std::string& picture, bool drawn = false) : render(InstallSystems(engine, !drawn)) {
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
    RenderSystem& render;
};

// Large blocks are mapped on their own and counted apart.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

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

double IdleFrame(const std::string& picture, bool drawn) {
    Level level(picture, drawn);
    level.Build();
    return level.IdleFrameSeconds();
}

// A flame-sized capsule (two units long, half a unit wide) across the middle of the picture,
// called as the flame calls it each frame: nanoseconds per cell it overlaps.
double FlameNanosecondsPerHit() {
    Level level("256");
    level.Build();
    auto* picture = SceneManager::GetActiveScene().FindObjectOfType<MainTargetGenerator>();
    const glm::vec2 centre = glm::vec2(picture->CellPosition(128, 128));
    const glm::vec2 a = centre - glm::vec2(0.6f, 0.8f), b = centre + glm::vec2(0.6f, 0.8f);
    long hits = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kFlameCalls; ++i) hits += picture->DamageCapsule(a, b, 0.25f, 0.01f);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("# flame: %ld cells hit in %d calls, %.0f a call\n", hits, kFlameCalls, static_cast<double>(hits) / kFlameCalls);
    return hits > 0 ? seconds / static_cast<double>(hits) * 1e9 : 0.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

}  // namespace

int main(int argc, char** argv) {
    Debug::SetConsoleEnabled(false);
    Application::SetHeadless(true);
    const fs::path data = fs::temp_directory_path() / ("meltpaint-level-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    Application::SetAssetsPath(MakeAssets(data / "assets"));
    Application::SetPersistentDataPath(data);
    PlayerPrefs::Open(data);

    Measure("8");  // settings, templates and first-use caches out of the way
    const double targets = 256.0 * 256.0;
    auto settings = Resources::LoadJson("settings/GameSettings").value_or(nlohmann::json::object());
    auto borderSettings = settings;
    borderSettings["TargetParticleEnableBorderCollidersOnly"] = true;
    std::vector<double> ns, bytes, nsOverTiny, bytesOverTiny, unload, border, hit, idle, drawn;
    // `level_build_bench flame`: the flame's figure alone.
    if (argc > 1 && std::string(argv[1]) == "flame") {
        for (int round = 0; round < kRounds; ++round) hit.push_back(FlameNanosecondsPerHit());
        std::printf("ns_per_hit %.1f\n", Median(hit));
        return 0;
    }
    for (int round = 0; round < kRounds; ++round) {
        // Against a picture of the same size with nothing opaque (the grid's own arrays are
        // dense, so they count in both) and against a tiny one (everything the big level costs).
        const BuildCost empty = Measure("256_empty");
        const BuildCost tiny = Measure("8");
        const BuildCost full = Measure("256");
        ns.push_back((full.seconds - empty.seconds) / targets * 1e9);
        bytes.push_back((static_cast<double>(full.bytes) - static_cast<double>(empty.bytes)) / targets);
        bytesOverTiny.push_back((static_cast<double>(full.bytes) - static_cast<double>(tiny.bytes)) / targets);
        nsOverTiny.push_back((full.seconds - tiny.seconds) / targets * 1e9);
        unload.push_back((full.unloadSeconds - empty.unloadSeconds) / targets * 1e9);
        SettingsAssets::Provide("GameSettings", borderSettings);
        border.push_back((Measure("256").seconds - empty.seconds) / targets * 1e9);
        SettingsAssets::Provide("GameSettings", settings);
        hit.push_back(FlameNanosecondsPerHit());
        idle.push_back(IdleFrame("256", false) / IdleFrame("64", false));
        if (HasDisplay()) drawn.push_back(IdleFrame("256", true) / IdleFrame("64", true));
    }
    std::printf("ns_per_target %.0f\n", Median(ns));
    std::printf("bytes_per_target %.0f\n", Median(bytes));
    std::printf("ns_per_target_over_8px %.0f\nbytes_per_target_over_8px %.0f\n", Median(nsOverTiny), Median(bytesOverTiny));
    std::printf("unload_ns_per_target %.0f\n", Median(unload));
    std::printf("ns_per_target_border_colliders_only %.0f\n", Median(border));
    std::printf("ns_per_hit %.1f\n", Median(hit));
    std::printf("idle_ratio %.2f\n", Median(idle));
    if (!drawn.empty()) std::printf("drawn_idle_ratio %.2f\n", Median(drawn));
    else std::printf("# drawn_idle_ratio needs a display (run under xvfb-run)\n");

    PlayerPrefs::Close();
    fs::remove_all(data);
    return 0;
}
