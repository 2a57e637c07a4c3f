// The cost of a level's picture in the real melting scene: building a 256 × 256 opaque picture
// (65,536 cells, with the drop pool built) against a level of 8 × 8 (everything the big picture
// brings: its dense grid, its texture, its drops, its finer fluid field) and against a 256 × 256
// picture of one opaque pixel (the opaque cells alone; a picture with none is no level: the scene
// would show its content error instead), headless; the flame's damage over that picture; and an
// idle menu frame of that level against one of a 64 × 64 level, headless and, when there is a
// display, drawn. Medians of interleaved rounds. As in the game, a level's settings (its picture
// decoded and checked) are read once for the run, before its scene is built; reading them is
// timed apart. Prints
//   ns_per_target <n>     want ≤ 200 (against the 8² level)
//   bytes_per_target <n>  heap bytes, want ≤ 400 (likewise)
//   ns_per_target_over_one_pixel, bytes_per_target_over_one_pixel  against the one-pixel 256²
//   picture_read_ns_per_target <n>  reading the level's settings again: decoding and checking
//                         its picture (against the one-pixel picture's)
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

#include "app/GameSystems.h"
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
#include "game/play/FluidPool.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelData.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kIdleWarmup = 60;
constexpr int kIdleFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRounds = 5;
constexpr int kBuildsPerRound = 3;
constexpr int kFlameCalls = 200;
constexpr int kFlameBatches = 10;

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
            // Not opaque: one pixel in a corner.
            Texture2D picture(side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    picture.SetPixel(x, y, opaque || x + y == 0 ? Color((x % 7) / 7.0f, (y % 5) / 5.0f, 0.5f, 1.0f) : Color::clear());
            picture.SaveToPng(root / "textures" / "bench" / (std::to_string(side) + (opaque ? "" : "_one") + ".png"));
        }
    }
    return root;
}

RenderSystem& InstallSystems(Engine& engine, bool headless) {
    GameSystemsOptions systems;
    systems.headless = headless;
    return InstallGameSystems(engine, systems);
}

std::string LevelName(const std::string& picture) { return "levels/Bench" + picture; }

// Reads the level of a picture afresh, as the game does once when it starts: seconds.
double ReadLevel(const std::string& picture) {
    SettingsAssets::Provide(LevelName(picture), {{"Texture", "bench/" + picture}});
    const auto start = Clock::now();
    const bool read = SettingsAssets::Load<LevelData>(LevelName(picture)) != nullptr;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!read) std::printf("# the level of %s did not read\n", picture.c_str());
    return seconds;
}

// Read here, so that no build that follows pays for reading them.
void UseGameSettings(const nlohmann::json& settings) {
    SettingsAssets::Provide("GameSettings", settings);
    SettingsAssets::Load<GameSettings>("GameSettings");
}

// The real melting scene, headless, playing one level with the given picture.
struct Level {
    explicit Level(const std::string& picture, bool drawn = false) : render(InstallSystems(engine, !drawn)) {
        SettingsAssets::Provide("LevelSettings", {{"Levels", {LevelName(picture)}}});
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

// Large blocks, when mapped on their own, are counted apart.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct BuildCost {
    double seconds;
    size_t bytes;
    double unloadSeconds;
};

BuildCost Measure(const std::string& picture, bool show = false) {
    const size_t before = HeapInUse();
    auto level = std::make_unique<Level>(picture);
    const double seconds = level->Build();
    const size_t bytes = HeapInUse() - before;
    if (show) {
        Scene& scene = SceneManager::GetActiveScene();
        const auto* cells = scene.FindObjectOfType<MainTargetGenerator>();
        const FluidPool* pool = scene.FindSystem<FluidPool>();
        std::printf("# built %s: %d cells, pool %d drops made, %d free\n", picture.c_str(), cells ? cells->TargetsMade() : -1,
                    pool ? pool->madeDrops() : 0, pool ? pool->freeDrops() : 0);
    }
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
    std::vector<double> batches;
    long hits = 0;
    // Ten batches of frames' calls, 0.01 of 100 hit points each: nothing dies.
    for (int batch = 0; batch < kFlameBatches; ++batch) {
        long batchHits = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kFlameCalls; ++i) batchHits += picture->DamageCapsule(a, b, 0.25f, 0.01f);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (batchHits > 0) batches.push_back(seconds / static_cast<double>(batchHits) * 1e9);
        hits += batchHits;
    }
    std::printf("# flame: %ld cells hit in %d calls, %.0f a call\n", hits, kFlameCalls * kFlameBatches,
                static_cast<double>(hits) / (kFlameCalls * kFlameBatches));
    std::sort(batches.begin(), batches.end());
    return batches.empty() ? 0.0 : batches[batches.size() / 2];
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The median, then the range of the samples after it: the machine may be shared.
void PrintWithSpread(const char* name, std::vector<double> values, int decimals) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return;
    std::printf("%s %.*f  # %.*f .. %.*f\n", name, decimals, Median(values), decimals, values.front(), decimals, values.back());
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

}  // namespace

int main(int argc, char** argv) {
    // Freed pages stay with the process, as in a game that has loaded levels before (glibc's
    // thresholds grow as big blocks come and go): otherwise a build pays for the page faults of
    // whatever the build before it happened to hand back, and the one-pixel scene could cost
    // more than the full one.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::printf("# heap: freed memory is kept, so no side pays the page faults of the other\n");
    Debug::SetConsoleEnabled(false);
    Application::SetHeadless(true);
    const fs::path data = fs::temp_directory_path() / ("meltpaint-level-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    Application::SetAssetsPath(MakeAssets(data / "assets"));
    Application::SetPersistentDataPath(data);
    PlayerPrefs::Open(data);

    for (const char* picture : {"8", "64", "256", "256_one"}) ReadLevel(picture);
    Measure("8");  // settings, templates and first-use caches out of the way
    const double targets = 256.0 * 256.0;
    auto settings = Resources::LoadJson("settings/GameSettings").value_or(nlohmann::json::object());
    auto borderSettings = settings;
    borderSettings["TargetParticleEnableBorderCollidersOnly"] = true;
    std::vector<double> ns, bytes, nsOverOne, bytesOverOne, unload, border, hit, idle, drawn, read;
    // `level_build_bench build <picture>`: that picture's builds alone, for a profiler.
    if (argc > 2 && std::string(argv[1]) == "build") {
        for (int round = 0; round < 4 * kRounds; ++round) ns.push_back(Measure(argv[2]).seconds * 1e9 / targets);
        std::printf("ns_per_target_of_256_squared %.0f (%s)\n", Median(ns), argv[2]);
        return 0;
    }
    // `level_build_bench flame`: the flame's figure alone.
    if (argc > 1 && std::string(argv[1]) == "flame") {
        for (int round = 0; round < kRounds; ++round) hit.push_back(FlameNanosecondsPerHit());
        PrintWithSpread("ns_per_hit", hit, 1);
        return 0;
    }
    for (int round = 0; round < kRounds; ++round) {
        for (int build = 0; build < kBuildsPerRound; ++build) {
            const BuildCost one = Measure("256_one");
            const BuildCost tiny = Measure("8");
            const BuildCost full = Measure("256", round + build == 0);
            ns.push_back((full.seconds - tiny.seconds) / targets * 1e9);
            bytes.push_back((static_cast<double>(full.bytes) - static_cast<double>(tiny.bytes)) / targets);
            nsOverOne.push_back((full.seconds - one.seconds) / targets * 1e9);
            bytesOverOne.push_back((static_cast<double>(full.bytes) - static_cast<double>(one.bytes)) / targets);
            unload.push_back((full.unloadSeconds - tiny.unloadSeconds) / targets * 1e9);
            read.push_back((ReadLevel("256") - ReadLevel("256_one")) / targets * 1e9);
            UseGameSettings(borderSettings);
            border.push_back((Measure("256").seconds - tiny.seconds) / targets * 1e9);
            UseGameSettings(settings);
        }
        hit.push_back(FlameNanosecondsPerHit());
        idle.push_back(IdleFrame("256", false) / IdleFrame("64", false));
        if (HasDisplay()) drawn.push_back(IdleFrame("256", true) / IdleFrame("64", true));
    }
    std::printf("# %zu builds of each, %zu flame rounds\n", ns.size(), hit.size());
    PrintWithSpread("ns_per_target", ns, 0);
    PrintWithSpread("bytes_per_target", bytes, 0);
    PrintWithSpread("ns_per_target_over_one_pixel", nsOverOne, 0);
    PrintWithSpread("bytes_per_target_over_one_pixel", bytesOverOne, 0);
    PrintWithSpread("unload_ns_per_target", unload, 0);
    PrintWithSpread("picture_read_ns_per_target", read, 0);
    PrintWithSpread("ns_per_target_border_colliders_only", border, 0);
    PrintWithSpread("ns_per_hit", hit, 1);
    PrintWithSpread("idle_ratio", idle, 2);
    if (!drawn.empty()) PrintWithSpread("drawn_idle_ratio", drawn, 2);
    else std::printf("# drawn_idle_ratio needs a display (run under xvfb-run)\n");

    PlayerPrefs::Close();
    fs::remove_all(data);
    return 0;
}
