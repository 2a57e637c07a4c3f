// Milliseconds per frame of the renderer against a bare instanced GL draw of the same geometry in
// the same context: 65,536 coloured quads (a picture of pixel targets) and 4,096 lit cubes (a
// board). Run under Xvfb with LP_NUM_THREADS set, e.g.
//   LP_NUM_THREADS=4 xvfb-run -s '-screen 0 720x1280x24' build/bin/render_bench
// Prints quads_ratio, cubes_ratio (renderer ÷ bare, want ≤ 1.2), the draw calls of each frame and
// draw_calls, the larger of the two (want ≤ 8).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "bench/BenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kQuadSide = 256;  // 65,536 quads
constexpr int kCubeSide = 64;   // 4,096 cubes
// The first ten rounds are drawn but not timed, so costs paid on first use stay out of the
// medians; the sixty that follow give each side sixty samples.
constexpr int kWarmup = 10;
constexpr int kFrames = 60;

using BenchSupport::BareDraw;
using BenchSupport::Clock;
using BenchSupport::Median;
using BenchSupport::Milliseconds;

// Median frame times of two ways to draw, their frames interleaved so that a busy machine
// slows both alike.
template <class A, class B>
std::pair<double, double> MedianFrameTimes(A&& first, B&& second) {
    std::vector<double> a, b;
    for (int i = 0; i < kWarmup + kFrames; ++i) {
        // GL commands may still be running when the calls that issued them return. Finishing
        // before the clock starts keeps earlier work out of this sample, and finishing again
        // before it is read makes the sample cover the drawing itself, not just the handing over
        // of commands.
        glFinish();
        auto start = Clock::now();
        first();
        glFinish();
        if (i >= kWarmup) a.push_back(Milliseconds(start));
        start = Clock::now();
        second();
        glFinish();
        if (i >= kWarmup) b.push_back(Milliseconds(start));
    }
    return {Median(a), Median(b)};
}

// The position is set before LookAt, because the direction to the target depends on where the
// camera stands.
Camera* MakeCamera(bool orthographic, glm::vec3 position, glm::vec3 target) {
    GameObject* object = GameObject::Create("Camera");
    object->transform().SetPosition(position);
    object->transform().LookAt(target);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
}

// A picture of kQuadSide² pixel quads filling an orthographic view, as a level picture is built.
void BuildQuads(Scene&, std::vector<glm::mat4>& models, std::vector<Color>& colors) {
    Camera* camera = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    // Taken as half the view's height, this is 256 * 0.5 * 16 / 9, about 227.6 units. In a 9:16
    // portrait window the half width is then 128, so the picture's 256 columns span the full
    // width.
    camera->orthographicSize = kQuadSide * 0.5f * 16.0f / 9.0f;
    GameObject* picture = GameObject::Create("Picture");
    // Shifting the parent by half a side centres the picture: local centres run from 0.5 to 255.5,
    // so in the world they run from -127.5 to 127.5.
    picture->transform().SetPosition({-kQuadSide * 0.5f, -kQuadSide * 0.5f, 0});
    // One sprite serves all the quads, so they differ only in transform and colour.
    auto sprite = Sprite::Create(Texture2D::whiteTexture(), 1.0f);
    for (int x = 0; x < kQuadSide; ++x)
        for (int y = 0; y < kQuadSide; ++y) {
            GameObject* pixel = GameObject::Create("Pixel", &picture->transform());
            pixel->transform().SetLocalPosition({x + 0.5f, y + 0.5f, 0});
            pixel->transform().SetLocalScale(glm::vec3(0.9f));
            auto* renderer = pixel->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->material().SetColor(Color(x / 255.0f, y / 255.0f, 0.5f, 1));
            // The matrix is read back once the parent, position and scale are set, so it holds the
            // full world placement. The bare draw gets its geometry from these lists and must
            // match what the renderer shows.
            models.push_back(pixel->transform().localToWorldMatrix());
            colors.push_back(renderer->material().color());
        }
}

void BuildCubes(Scene&, std::vector<glm::mat4>& models, std::vector<Color>& colors) {
    // With a side of 64 the camera stands at (0, 57.6, -38.4), looking down at the board at a
    // slant in perspective.
    MakeCamera(false, {0, kCubeSide * 0.9f, -kCubeSide * 0.6f}, {0, 0, 0});
    GameObject* board = GameObject::Create("Board");
    for (int x = 0; x < kCubeSide; ++x)
        for (int z = 0; z < kCubeSide; ++z) {
            GameObject* cube = GameObject::Create("Voxel", &board->transform());
            // Centres run from -32 to 31 on both axes, one unit apart, and the 0.9 scale leaves
            // gaps of a tenth between cubes.
            cube->transform().SetLocalPosition({x - kCubeSide * 0.5f, 0, z - kCubeSide * 0.5f});
            cube->transform().SetLocalScale(glm::vec3(0.9f));
            auto* renderer = cube->AddComponent<MeshRenderer>(MeshKind::Cube);
            renderer->material().SetColor(Color(x / 63.0f, 0.5f, z / 63.0f, 1));
            models.push_back(cube->transform().localToWorldMatrix());
            colors.push_back(renderer->material().color());
        }
}

// Median milliseconds per frame for the renderer and the bare draw, with the draw calls the
// renderer counted.
struct Result {
    double ours = 0, bare = 0;
    int drawCalls = 0;
};

// Builds one scene in its own engine and times both ways of drawing it. The engine is local, so
// the cubes are not measured with the quads' scene still loaded.
Result Measure(const char* name, bool cubes) {
    Engine engine(EngineConfig{.fixedFrameTime = 0.02f});
    WindowOptions options;
    // With vsync on, swapping buffers could wait for the display, and both sides would tend
    // towards the refresh interval, hiding the difference between them.
    options.vsync = false;
    options.title = std::string("render_bench ") + name;
    RenderSystem& render = RenderSystem::Install(engine, false, options);
    // Without a window there is nothing to compare, so the whole program ends with a failing
    // status instead of printing ratios.
    if (render.headless()) {
        std::fprintf(stderr, "render_bench needs a display (run it under xvfb-run)\n");
        std::exit(1);
    }
    std::vector<glm::mat4> models;
    std::vector<Color> colors;
    // The builder fills both lists by reference while the scene loads, so they are empty until
    // LoadNow has run and bare.Build has to come after it.
    engine.scenes().Register(name, [&](Scene& scene) {
        cubes ? BuildCubes(scene, models, colors) : BuildQuads(scene, models, colors);
    });
    engine.scenes().LoadNow(0);
    engine.RunFrame(0.02f);
    render.Render();
    Camera* camera = Camera::main();
    // Computed once, since the camera is not moved during the timing. The product applies right to
    // left: world to camera first, then projection.
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    BareDraw bare;
    bare.Build(cubes, models, colors);
    const glm::ivec2 size = render.window()->drawableSize();
    Result result;
    // The pair comes back in the order the callables are passed, so the renderer has to be first
    // for its time to land in ours.
    std::tie(result.ours, result.bare) = MedianFrameTimes([&] { render.Render(); },
                                                          [&] {
                                                              bare.Frame(viewProjection, cubes, !cubes, size);
                                                              // The bare side presents its own frame, so the cost
                                                              // of the swap is inside its time too.
                                                              render.window()->SwapBuffers();
                                                          });
    result.drawCalls = render.stats().drawCalls;
    return result;
}

}  // namespace

int main() {
    Debug::SetConsoleEnabled(false);
    const char* threads = std::getenv("LP_NUM_THREADS");
    // Passing a null pointer to %s is undefined, hence the substitute text when the variable is
    // unset. The value is printed because software rendering times depend on it.
    std::printf("LP_NUM_THREADS %s\n", threads ? threads : "(unset)");
    const Result quads = Measure("quads", false);
    const Result cubes = Measure("cubes", true);
    // The ratio is the renderer's median over the bare one: 6 ms against 5 ms prints 1.200, just
    // within the wanted limit.
    std::printf("quads_ms %.3f\nquads_bare_ms %.3f\nquads_ratio %.3f\n", quads.ours, quads.bare, quads.ours / quads.bare);
    std::printf("cubes_ms %.3f\ncubes_bare_ms %.3f\ncubes_ratio %.3f\n", cubes.ours, cubes.bare, cubes.ours / cubes.bare);
    std::printf("quads_draw_calls %d\ncubes_draw_calls %d\n", quads.drawCalls, cubes.drawCalls);
    std::printf("draw_calls %d\n", std::max(quads.drawCalls, cubes.drawCalls));
    return 0;
}
