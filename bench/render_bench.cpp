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
constexpr int kWarmup = 10;
constexpr int kFrames = 60;

using Clock = std::chrono::steady_clock;

// The floor: one buffer upload and one instanced draw, the least any renderer must do.
struct BareDraw {
    GLuint program = 0, vao = 0, mesh = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    std::vector<float> data;  // per instance: three model rows, then the colour packed in one float
    size_t count = 0;

    void Build(bool cube, const std::vector<glm::mat4>& models, const std::vector<Color>& colors) {
        const char* vs = R"(#version 330 core
            layout(location = 0) in vec3 a_position; layout(location = 1) in vec3 a_normal;
            layout(location = 3) in vec4 r0; layout(location = 4) in vec4 r1; layout(location = 5) in vec4 r2;
            layout(location = 6) in vec4 color;
            uniform mat4 u_viewProjection; uniform vec3 u_light; uniform int u_lit;
            out vec4 v_color;
            void main() {
                vec4 p = vec4(a_position, 1.0);
                gl_Position = u_viewProjection * vec4(dot(r0, p), dot(r1, p), dot(r2, p), 1.0);
                vec3 n = normalize(transpose(mat3(r0.xyz, r1.xyz, r2.xyz)) * a_normal);
                float shade = u_lit == 1 ? 0.45 + max(dot(n, -u_light), 0.0) : 1.0;
                v_color = vec4(color.rgb * shade, color.a);
            })";
        const char* fs = R"(#version 330 core
            in vec4 v_color; out vec4 o_color; void main() { o_color = v_color; })";
        program = glCreateProgram();
        for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        std::vector<float> vertices;
        std::vector<uint16_t> index;
        const float faces[6][9] = {{0, 0, -1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, -1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0},
                                   {-1, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, -1, 0, 1, 0, 0, 0, 0, -1}};
        for (int f = 0; f < (cube ? 6 : 1); ++f) {
            const auto base = static_cast<uint16_t>(vertices.size() / 6);
            for (auto [u, v] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
                for (int k = 0; k < 3; ++k)
                    vertices.push_back(0.5f * ((cube ? faces[f][k] : 0) + u * faces[f][3 + k] + v * faces[f][6 + k]));
                vertices.insert(vertices.end(), {faces[f][0], faces[f][1], faces[f][2]});
            }
            index.insert(index.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2), uint16_t(base + 3)});
        }
        indexCount = static_cast<GLsizei>(index.size());
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &mesh);
        glBindBuffer(GL_ARRAY_BUFFER, mesh);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, index.size() * 2, index.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &instances);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        constexpr GLsizei stride = 13 * sizeof(float);
        for (GLuint i = 0; i < 3; ++i) {
            glEnableVertexAttribArray(3 + i);
            glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(i * 16));
            glVertexAttribDivisor(3 + i, 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(48));
        glVertexAttribDivisor(6, 1);
        glBindVertexArray(0);
        count = models.size();
        data.resize(count * 13);
        for (size_t i = 0; i < count; ++i) {
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) data[i * 13 + row * 4 + col] = models[i][col][row];
            const Color32 c = colors[i];
            std::memcpy(&data[i * 13 + 12], &c, 4);
        }
    }

    void Frame(const glm::mat4& viewProjection, bool lit, bool blend, glm::ivec2 size) {
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
        if (blend) glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else glDisable(GL_BLEND);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3f(glGetUniformLocation(program, "u_light"), -0.35f, -0.85f, 0.4f);
        glUniform1i(glGetUniformLocation(program, "u_lit"), lit ? 1 : 0);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    }
};

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median frame times of two ways to draw, their frames interleaved so that a busy machine
// slows both alike.
template <class A, class B>
std::pair<double, double> MedianFrameTimes(A&& first, B&& second) {
    std::vector<double> a, b;
    for (int i = 0; i < kWarmup + kFrames; ++i) {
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
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[a.size() / 2], b[b.size() / 2]};
}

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
    camera->orthographicSize = kQuadSide * 0.5f * 16.0f / 9.0f;
    GameObject* picture = GameObject::Create("Picture");
    picture->transform().SetPosition({-kQuadSide * 0.5f, -kQuadSide * 0.5f, 0});
    auto sprite = Sprite::Create(Texture2D::whiteTexture(), 1.0f);
    for (int x = 0; x < kQuadSide; ++x)
        for (int y = 0; y < kQuadSide; ++y) {
            GameObject* pixel = GameObject::Create("Pixel", &picture->transform());
            pixel->transform().SetLocalPosition({x + 0.5f, y + 0.5f, 0});
            pixel->transform().SetLocalScale(glm::vec3(0.9f));
            auto* renderer = pixel->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->material().SetColor(Color(x / 255.0f, y / 255.0f, 0.5f, 1));
            models.push_back(pixel->transform().localToWorldMatrix());
            colors.push_back(renderer->material().color());
        }
}

void BuildCubes(Scene&, std::vector<glm::mat4>& models, std::vector<Color>& colors) {
    MakeCamera(false, {0, kCubeSide * 0.9f, -kCubeSide * 0.6f}, {0, 0, 0});
    GameObject* board = GameObject::Create("Board");
    for (int x = 0; x < kCubeSide; ++x)
        for (int z = 0; z < kCubeSide; ++z) {
            GameObject* cube = GameObject::Create("Voxel", &board->transform());
            cube->transform().SetLocalPosition({x - kCubeSide * 0.5f, 0, z - kCubeSide * 0.5f});
            cube->transform().SetLocalScale(glm::vec3(0.9f));
            auto* renderer = cube->AddComponent<MeshRenderer>(MeshKind::Cube);
            renderer->material().SetColor(Color(x / 63.0f, 0.5f, z / 63.0f, 1));
            models.push_back(cube->transform().localToWorldMatrix());
            colors.push_back(renderer->material().color());
        }
}

struct Result {
    double ours = 0, bare = 0;
    int drawCalls = 0;
};

Result Measure(const char* name, bool cubes) {
    Engine engine(EngineConfig{.fixedFrameTime = 0.02f});
    WindowOptions options;
    options.vsync = false;
    options.title = std::string("render_bench ") + name;
    RenderSystem& render = RenderSystem::Install(engine, false, options);
    if (render.headless()) {
        std::fprintf(stderr, "render_bench needs a display (run it under xvfb-run)\n");
        std::exit(1);
    }
    std::vector<glm::mat4> models;
    std::vector<Color> colors;
    engine.scenes().Register(name, [&](Scene& scene) {
        cubes ? BuildCubes(scene, models, colors) : BuildQuads(scene, models, colors);
    });
    engine.scenes().LoadNow(0);
    engine.RunFrame(0.02f);
    render.Render();
    Camera* camera = Camera::main();
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    BareDraw bare;
    bare.Build(cubes, models, colors);
    const glm::ivec2 size = render.window()->drawableSize();
    Result result;
    std::tie(result.ours, result.bare) = MedianFrameTimes([&] { render.Render(); },
                                                          [&] {
                                                              bare.Frame(viewProjection, cubes, !cubes, size);
                                                              render.window()->SwapBuffers();
                                                          });
    result.drawCalls = render.stats().drawCalls;
    return result;
}

}  // namespace

int main() {
    Debug::SetConsoleEnabled(false);
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("LP_NUM_THREADS %s\n", threads ? threads : "(unset)");
    const Result quads = Measure("quads", false);
    const Result cubes = Measure("cubes", true);
    std::printf("quads_ms %.3f\nquads_bare_ms %.3f\nquads_ratio %.3f\n", quads.ours, quads.bare, quads.ours / quads.bare);
    std::printf("cubes_ms %.3f\ncubes_bare_ms %.3f\ncubes_ratio %.3f\n", cubes.ours, cubes.bare, cubes.ours / cubes.bare);
    std::printf("quads_draw_calls %d\ncubes_draw_calls %d\n", quads.drawCalls, cubes.drawCalls);
    std::printf("draw_calls %d\n", std::max(quads.drawCalls, cubes.drawCalls));
    return 0;
}
