// The real melting scene burnt by the autoplay pilot, headless, at three picture sizes: drops
// melt where the flame is, fall and pile up in the converter as they do in play, colliding
// with each other (a fine picture's drops each stand for several cells, as in play). Over the frames of play with at least 50 drops awake it prints, as medians
// of interleaved rounds,
//   contacts_per_awake_drop <side> <v>  Box2D's contacts ÷ awake drops, want ≤ 8 at every size
//   physics_us_per_drop <side> <v>      the fixed step's time ÷ awake drops
//   physics_per_drop_ratio <r>          256² ÷ 64², want ≤ 1.5
// and what each run held (awake drops, contacts, cells melted). With a display (run under
// xvfb-run) it also burns each size drawn, in a hidden window, interleaved with the rest, and prints
//   drawn_frame_ms <side> <v>           a whole drawn frame of play, the flame burning
//   drawn_frame_ratio <r>               256² ÷ 64², want ≤ 1.5
//   draw_calls_play <side> <n>, draw_calls_menu <side> <n>   the most in any frame, want ≤ 8
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/GameSystems.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/scenes/Scenes.h"
#include "bench/BenchSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/FluidPool.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using BenchSupport::Median;
constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame
constexpr int kFrames = 600;
constexpr int kRounds = 3;
constexpr int kMinimumAwake = 50;

fs::path MakeAssets(const fs::path& root, const std::vector<int>& sides) {
    BenchSupport::LinkShippedAssets(root);
    for (int side : sides) {
        Texture2D picture(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                picture.SetPixel(x, y, Color(0.3f + 0.5f * x / side, 0.4f, 0.9f - 0.5f * y / side, 1.0f));
        picture.SaveToPng(root / "textures" / "bench" / (std::to_string(side) + ".png"));
    }
    return root;
}

struct Run {
    double contacts = 0.0, awake = 0.0, physicsMs = 0.0;
    double touching = 0.0;  // contacts whose shapes touch; the rest are Box2D's padded boxes overlapping
    int frames = 0;
    int melted = 0;
    int cellsPerDrop = 1;
    float perSceneUnit = 0.0f;
    double drawnMs = 0.0;  // drawn runs: whole frames of play
    int drawnFrames = 0;
    int playCalls = 0, menuCalls = 0;  // the most draw calls of a frame
    double ContactsPerDrop() const { return awake > 0.0 ? contacts / awake : 0.0; }
    double MicrosecondsPerDrop() const { return awake > 0.0 ? physicsMs * 1000.0 / awake : 0.0; }
};

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

GameSystemsOptions Systems(bool drawn) {
    GameSystemsOptions systems;
    systems.headless = !drawn;
    systems.window = WindowOptions{.vsync = false, .hidden = true};
    systems.followsFocus = false;
    return systems;
}

double FrameMs(const FrameProfile& profile) {
    double total = 0.0;
    for (double ms : profile.ms) total += ms;
    return total;
}

Run Burn(int side, bool drawn = false) {
    SettingsAssets::Provide("levels/Bench", {{"Texture", "bench/" + std::to_string(side)}});
    SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Bench"}}});
    PlayerPrefs::DeleteAll();
    Run run;
    {
        Engine engine(EngineConfig{.fixedFrameTime = kFrame});
        RenderSystem& render = InstallGameSystems(engine, Systems(drawn));
        RegisterScenes(engine.scenes(), "GameScene");
        engine.scenes().LoadNow(0);
        InstallAutoplay(*engine.scenes().activeScene());
        for (int frame = 0; frame < kFrames; ++frame) {
            engine.RunFrame(kFrame);
            const GameManager* game = ObjectExtensions::GameManager(nullptr);
            if (!game) continue;
            if (drawn) {
                const bool playing = game->GameState() == GameState::Game;
                int& most = playing ? run.playCalls : run.menuCalls;
                if (playing || game->GameState() == GameState::Menu) most = std::max(most, render.stats().drawCalls);
                if (playing) run.drawnMs += FrameMs(engine.profile()), ++run.drawnFrames;
                continue;
            }
            if (game->GameState() != GameState::Game) continue;
            const Physics2DWorld::Census held = SceneManager::GetActiveScene().System<Physics2DWorld>().census();
            const int awake = held.awakeBodies;
            if (awake < kMinimumAwake) continue;
            run.contacts += held.contacts;
            run.awake += awake;
            run.touching += held.touching;
            run.physicsMs += engine.profile().ms[FrameProfile::Fixed];
            ++run.frames;
        }
        Scene& scene = SceneManager::GetActiveScene();
        if (const auto* picture = scene.FindObjectOfType<MainTargetGenerator>())
            run.melted = picture->TargetsMade() - picture->TargetsAlive();
        if (const auto* pool = scene.FindSystem<FluidPool>()) run.cellsPerDrop = pool->grain().cellsPerDrop;
        run.perSceneUnit = scene.System<Physics2DWorld>().units().perSceneUnit;
    }
    return run;
}

}  // namespace

// Sizes and rounds may be given (`burn_bench 256 1`) to look at one size alone.
int main(int argc, char** argv) {
    Debug::SetConsoleEnabled(false);
    Application::SetHeadless(true);
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-burn-bench-" + std::to_string(::getpid()));
    std::vector<int> sides = {64, 128, 256};
    if (argc > 1) sides = {std::max(8, std::atoi(argv[1]))};
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : kRounds;
    Application::SetAssetsPath(MakeAssets(dir / "assets", sides));
    fs::create_directories(dir / "data");
    Application::SetPersistentDataPath(dir / "data");
    PlayerPrefs::Open(dir / "data");

    std::map<int, std::vector<double>> contacts, perDrop, drawnMs;
    std::map<int, int> playCalls, menuCalls;
    const bool drawn = HasDisplay();
    for (int round = 0; round < rounds; ++round)
        for (int side : sides) {
            const Run run = Burn(side);
            contacts[side].push_back(run.ContactsPerDrop());
            perDrop[side].push_back(run.MicrosecondsPerDrop());
            std::printf("# round %d side %d: %d frames with drops awake, %.0f awake and %.0f contacts a frame, "
                        "%.0f of them touching, %.2f ms physics a frame, %d cells melted, %d cells a drop, "
                        "%.0f Box2D metres a unit\n",
                        round, side, run.frames, run.frames ? run.awake / run.frames : 0.0,
                        run.frames ? run.contacts / run.frames : 0.0, run.frames ? run.touching / run.frames : 0.0,
                        run.frames ? run.physicsMs / run.frames : 0.0,
                        run.melted, run.cellsPerDrop, run.perSceneUnit);
        }
    // After the headless rounds, so that a drawn run's slower frames (which may step the quality
    // down) leave their figures as they were.
    for (int round = 0; drawn && round < rounds; ++round)
        for (int side : sides) {
            const Run shown = Burn(side, true);
            if (shown.drawnFrames > 0) drawnMs[side].push_back(shown.drawnMs / shown.drawnFrames);
            playCalls[side] = std::max(playCalls[side], shown.playCalls);
            menuCalls[side] = std::max(menuCalls[side], shown.menuCalls);
            std::printf("# round %d side %d drawn: %d frames of play, %.2f ms a frame, draw calls at most %d in play, "
                        "%d in the menu\n", round, side, shown.drawnFrames,
                        shown.drawnFrames ? shown.drawnMs / shown.drawnFrames : 0.0, shown.playCalls, shown.menuCalls);
        }
    for (int side : sides) std::printf("contacts_per_awake_drop %d %.2f\n", side, Median(contacts[side]));
    for (int side : sides) std::printf("physics_us_per_drop %d %.3f\n", side, Median(perDrop[side]));
    if (perDrop.count(64) && perDrop.count(256))
        std::printf("physics_per_drop_ratio %.2f\n", Median(perDrop[256]) / Median(perDrop[64]));
    if (!drawn) std::printf("# the drawn figures need a display (run under xvfb-run)\n");
    for (const auto& [side, samples] : drawnMs) std::printf("drawn_frame_ms %d %.3f\n", side, Median(samples));
    if (drawnMs.count(64) && drawnMs.count(256))
        std::printf("drawn_frame_ratio %.2f\n", Median(drawnMs[256]) / Median(drawnMs[64]));
    for (const auto& [side, most] : playCalls) std::printf("draw_calls_play %d %d\n", side, most);
    for (const auto& [side, most] : menuCalls) std::printf("draw_calls_menu %d %d\n", side, most);

    PlayerPrefs::Close();
    fs::remove_all(dir);
    return 0;
}
