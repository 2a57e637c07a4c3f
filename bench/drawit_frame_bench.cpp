// One drawn frame of the DrawIt scene under Xvfb: a 64 × 64 picture (4,096 tiles with their
// numbers, shapes and marks), 8 cargo areas stocked with 30 voxels each and 50 voxels on the
// character's back, the whole board in view from the overview camera; against a bare instanced
// GL draw of the same things in the same context: every cube the scene draws (one upload, one
// draw), then every flat picture and number as a plain blended quad of the same place and size
// (one more). Repetitions of the two run interleaved; prints their medians, `ratio` (want <= 1.2),
// the ratio against the cubes alone, `draw_calls` (want <= 8), then the headless frame time.
//   LP_NUM_THREADS=4 xvfb-run -a -s '-screen 0 720x1280x24' build/bin/drawit_frame_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <unistd.h>

#include "app/scenes/Scenes.h"
#include "bench/BenchSupport.h"
#include "bridge/NormalizedColorType.h"
#include "drawit/Cargo.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using BenchSupport::BareDraw;
using BenchSupport::Clock;
using BenchSupport::Median;
using BenchSupport::Milliseconds;

// Also the divisor of the colour bands: 64 columns over eight colours give bands 8 wide.
constexpr int kSide = 64;
constexpr int kCarried = 50;
constexpr int kWarmup = 10;
// An odd count, so the median is a true middle sample, the 21st of 41.
constexpr int kFrames = 41;
constexpr float kFrame = 1.0f / 60.0f;
// The eight colours' display colours, one band of columns each.
constexpr const char* kColours[8] = {"#ffffff", "#262626", "#e8303a", "#2f6fe8", "#ffd628", "#9a48d8", "#34b450", "#ff8a18"};

fs::path MakeAssets(const fs::path& root) {
    BenchSupport::LinkShippedAssets(root);
    Texture2D picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Integer division picks the band: column 20 gives 20 * 8 / 64 = 2, the third colour.
            Color colour;
            Color::TryParseHex(kColours[x * 8 / kSide], colour);
            picture.SetPixel(x, y, colour);
        }
    picture.SaveToPng(root / "textures" / "bench" / "drawit.png");
    return root;
}

// The scene with every colour stored at 30, the last at 30 + 50 so that the stack's 50 leave its
// area at 30 too; the overview lasts for ever, so the whole board stays in view.
void Prepare(Engine& engine) {
    // Written before the scene loads, and written again on each call, so the drawn and the
    // headless runs start from the same quantities.
    for (NormalizedColorType type : kAllNormalizedColorTypes)
        PlayerPrefs::SetInt(std::string("COLOR_QUANTITY_") + NormalizedColorTypeName(type),
                            type == NormalizedColorType::ORANGE ? 30 + kCarried : 30);
    SettingsAssets::Clear();
    SettingsAssets::Provide("drawit/Bench", {{"Id", "HEART"}, {"Resolution", 8}, {"Texture", "bench/drawit"}});
    // The game's own settings are the base and only the two entries below are replaced; without a
    // settings file the base is an empty object.
    nlohmann::json settings = Resources::LoadJson("settings/DrawItGameSettings").value_or(nlohmann::json::object());
    settings["Levels"] = {"drawit/Bench"};
    settings["CameraLevelStartedDuration"] = 1e6;
    SettingsAssets::Provide("DrawItGameSettings", settings);
    InputSystem::Install(engine);  // the systems the game installs
    engine.AddSystem<UiSystem>();
    engine.AddSystem<VirtualCameraRegistry>();
    TweenManager::Instance();
    RegisterScenes(engine.scenes(), "DrawItScene");
    engine.scenes().LoadNow(0);
    // The scene gets a few frames to start up before its player and level manager are used, as
    // both are dereferenced without a check.
    for (int i = 0; i < 5; ++i) engine.RunFrame(kFrame);
    DrawItPlayer& player = *DrawItDependencies::Player();
    // Areas holding 30 are passed over, so the stack is filled from the one stocked at 80, which
    // stops at 30 just as the player reaches 50.
    for (Cargo* area : DrawItDependencies::LevelManager()->CargoAreas())
        while (player.ResourcesCount() < kCarried && area->ResourcesCount() > 30)
            if (ResourceObject* voxel = area->GetResource()) player.AddResource(*voxel);
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);  // the voxels land on the stack
}

// Reads the figures back from the running scene rather than from the constants; they are printed
// with the results, so a wrongly stocked scene shows up there.
void CountScene(int& tiles, int& areas, int& stocked, int& carried) {
    const DrawItLevelManager& board = *DrawItDependencies::LevelManager();
    tiles = static_cast<int>(board.Floors().size());
    areas = static_cast<int>(board.CargoAreas().size());
    stocked = 0;
    for (const Cargo* area : board.CargoAreas()) stocked = std::min(stocked == 0 ? 1000 : stocked, area->ResourcesCount());
    carried = DrawItDependencies::Player()->ResourcesCount();
}

// Times the same scene with no drawing. It builds an engine of its own and leaves the process-wide
// headless flag on, so main calls it after the drawn measurement. Four times the drawn run's
// samples are taken, 164 after the warm-up.
double HeadlessFrameMs(const fs::path& assets) {
    Application::SetHeadless(true);
    Engine engine(EngineConfig{.fixedFrameTime = kFrame});
    RenderSystem::Install(engine, true);
    Application::SetAssetsPath(assets);
    Prepare(engine);
    std::vector<double> times;
    for (int i = 0; i < kWarmup + kFrames * 4; ++i) {
        const auto start = Clock::now();
        engine.RunFrame(kFrame);
        if (i >= kWarmup) times.push_back(Milliseconds(start));
    }
    return Median(std::move(times));
}

// Times are medians in milliseconds. `bare` covers the cubes, the quads and the buffer swap,
// `bareCubes` the cubes alone; the draw calls and instances are those of the last frame measured.
struct Result {
    double ours = 0, bare = 0;
    int drawCalls = 0;
    int instances = 0;
    int cubes = 0;
    int quads = 0;
    double bareCubes = 0;
};

}  // namespace

int main() {
    Debug::SetConsoleEnabled(false);
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("LP_NUM_THREADS %s\n", threads ? threads : "(unset)");
    // The process id keeps two benches running at once from sharing or deleting each other's data.
    const fs::path data = fs::temp_directory_path() / ("meltpaint-drawit-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    PlayerPrefs::Open(data);
    Application::SetPersistentDataPath(data);
    const fs::path assets = MakeAssets(data / "assets");
    Application::SetAssetsPath(assets);

    Result result;
    int tiles = 0, areas = 0, stocked = 0, carried = 0;
    {
        // This block's end destroys the drawn engine before HeadlessFrameMs makes another.
        Engine engine(EngineConfig{.fixedFrameTime = kFrame});
        WindowOptions options;
        // With vsync on, the buffer swap would wait for the display, and both sides would measure
        // its refresh rate instead of their own work.
        options.vsync = false;
        options.title = "drawit_frame_bench";
        RenderSystem& render = RenderSystem::Install(engine, false, options);
        // A headless renderer has no GL context for the bare draws, so there would be nothing to
        // compare.
        if (render.headless()) {
            std::fprintf(stderr, "drawit_frame_bench needs a display (run it under xvfb-run)\n");
            return 1;
        }
        Prepare(engine);
        CountScene(tiles, areas, stocked, carried);
        std::vector<glm::mat4> models;
        std::vector<Color> colors;
        // Gathered once, after Prepare has settled the scene; the bare draw repeats this snapshot
        // while the engine goes on simulating its own.
        for (MeshRenderer* cube : SceneManager::GetActiveScene().FindObjectsOfType<MeshRenderer>())
            if (cube->isActiveAndEnabled() && cube->mesh == MeshKind::Cube) {
                models.push_back(cube->transform().localToWorldMatrix());
                colors.push_back(cube->sharedMaterial() ? cube->sharedMaterial()->color() : Color::white());
            }
        // The flat pictures and the numbers, as plain quads of the same place and size.
        std::vector<glm::mat4> quadModels;
        std::vector<Color> quadColors;
        for (SpriteRenderer* sprite : SceneManager::GetActiveScene().FindObjectsOfType<SpriteRenderer>())
            if (sprite->isActiveAndEnabled() && sprite->sprite()) {
                // The bare quad is one unit wide and centred, so scaling by the sprite's size
                // matches it: a 2 by 1 sprite spans -1 to 1 and -0.5 to 0.5 before its transform
                // is applied.
                const glm::vec2 size = sprite->sprite()->size();
                quadModels.push_back(sprite->transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), {size, 1.0f}));
                quadColors.push_back(sprite->color);
            }
        // Turns the upright quad's Y axis onto Z, so that it lies flat like the numbers on the
        // board.
        const glm::mat4 flat = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
        for (TextMesh* text : SceneManager::GetActiveScene().FindObjectsOfType<TextMesh>())
            if (text->isActiveAndEnabled() && !text->text.empty()) {
                // The box supplies both place and size, so the text's own transform isn't applied
                // again. Read right to left, the product scales, lays flat, then moves: a box 0.4
                // by 0.6 in X and Z gives a quad of that size. The 0.01 minimum keeps a thin box
                // from collapsing to no area.
                const Bounds box = text->bounds();
                quadModels.push_back(glm::translate(glm::mat4(1.0f), box.center) * flat *
                                     glm::scale(glm::mat4(1.0f), {std::max(box.size().x, 0.01f), std::max(box.size().z, 0.01f), 1.0f}));
                quadColors.push_back(text->color);
            }
        Camera* camera = Camera::main();
        // Taken once for the whole loop, which holds because the overview camera set up in Prepare
        // stays in charge throughout.
        const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        BareDraw bare, bareQuads;
        // Needs the context that the render system's window created; shader compiling and buffer
        // creation stay outside the timed loop.
        bare.Build(true, models, colors);
        bareQuads.Build(false, quadModels, quadColors);
        result.quads = static_cast<int>(quadModels.size());
        const glm::ivec2 size = render.window()->drawableSize();
        std::vector<double> ours, floor, cubesOnly;
        for (int i = 0; i < kWarmup + kFrames; ++i) {
            // Waits for GPU work left over from the previous round, which would otherwise be
            // charged to this frame.
            glFinish();
            auto start = Clock::now();
            engine.RunFrame(kFrame);
            // GL calls return before the GPU is done, so the clock is read only after the drawing
            // has really finished.
            glFinish();
            if (i >= kWarmup) ours.push_back(Milliseconds(start));
            result.drawCalls = render.stats().drawCalls;
            result.instances = static_cast<int>(render.stats().instances);
            start = Clock::now();
            // The cubes go first, clearing the picture and writing depth; the quads below then
            // blend over them with `clear` false.
            bare.Frame(viewProjection, true, false, size);
            // Splits the floor's time in two, so that cubesMs includes the GPU's share of the
            // cubes.
            glFinish();
            const double cubesMs = Milliseconds(start);
            bareQuads.Frame(viewProjection, false, true, size, false);
            render.window()->SwapBuffers();
            glFinish();
            // The clock has run since before the cubes, so this sample holds both draws and the
            // swap: cubes at 2 ms and the rest at 1 ms give 3 for `floor` and 2 for `cubesOnly`.
            if (i >= kWarmup) floor.push_back(Milliseconds(start)), cubesOnly.push_back(cubesMs);
        }
        result.bareCubes = Median(cubesOnly);
        result.ours = Median(ours);
        result.bare = Median(floor);
        result.cubes = static_cast<int>(models.size());
    }
    // Runs before the clean-up below, as it reads the same assets folder and writes to the same
    // preferences.
    const double headless = HeadlessFrameMs(assets);
    PlayerPrefs::Close();
    fs::remove_all(data);
    std::printf("tiles %d\ncargo_areas %d\nvoxels_per_area %d\ncarried %d\ncubes %d\nquads %d\n", tiles, areas, stocked,
                carried, result.cubes, result.quads);
    // Both ratios divide the engine's median by a floor's, so 6 ms against 5 ms prints 1.200,
    // right at the limit wanted for `ratio`.
    std::printf("frame_ms %.3f\nbare_ms %.3f\nbare_cubes_only_ms %.3f\nratio %.3f\ncubes_only_ratio %.3f\n", result.ours,
                result.bare, result.bareCubes, result.ours / result.bare, result.ours / result.bareCubes);
    std::printf("instances_drawn %d\n", result.instances);
    std::printf("draw_calls %d\nheadless_frame_ms %.3f\n", result.drawCalls, headless);
    return 0;
}
