/*
 * Times work in milliseconds, reduces samples to a median, prepares an assets folder and supplies
 * a bare GL draw to compare a renderer with. BareDraw works in two stages: Build compiles the
 * shaders, creates the buffers and packs the instance data on the CPU, then each Frame uploads
 * that data and draws it. Build must come before Frame, and both need the same GL context to be
 * current. LinkShippedAssets starts from the folder ShippedAssets finds and links to it, so a
 * bench can add pictures without copying the shipped ones.
 */
#pragma once

// What the benches share: the floor they compare the renderer with (a bare instanced GL draw),
// timing and medians, and the shipped assets with room for a bench's own pictures.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace BenchSupport {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy because sorting reorders the samples. An even count gives the upper of the
// two middle values, so {1, 2, 3, 4} gives 3; no samples give 0.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The shipped assets: beside the executable when installed, else the source tree's.
inline std::filesystem::path ShippedAssets() {
    // The running executable's own path, so the result doesn't depend on the working directory.
    // From build/bin the fallback climbs two folders to the tree that holds build.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::is_directory(exe / "assets") ? exe / "assets" : exe / ".." / ".." / "assets";
}

// A fresh assets folder at `root` linking every shipped folder and texture folder, with an
// empty "textures/bench" for the bench's own pictures.
inline std::filesystem::path LinkShippedAssets(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // canonical throws when the folder is missing, and doing this first means such a failure
    // leaves `root` untouched.
    const fs::path shipped = fs::canonical(ShippedAssets());
    // remove_all deletes symlinks without following them, so links left by an earlier run go while
    // the shipped files stay.
    fs::remove_all(root);
    fs::create_directories(root / "textures" / "bench");
    // "textures" is a real folder here, not a link; otherwise whatever a bench saves under it
    // would land in the shipped assets.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "textures") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    // The name "bench" is already taken by the folder made above, so a shipped texture folder of
    // that name would make the link call throw.
    for (const auto& entry : fs::directory_iterator(shipped / "textures"))
        fs::create_directory_symlink(entry.path(), root / "textures" / entry.path().filename());
    return root;
}

// The floor: one buffer upload and one instanced draw, the least any renderer must do.
struct BareDraw {
    GLuint program = 0, vao = 0, mesh = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    std::vector<float> data;  // per instance: three model rows, then the colour packed in one float
    size_t count = 0;

    // A cube has 24 vertices and 36 indices, since each face needs its own normals; a quad is the
    // first face alone, with 4 and 6. `colors` must be at least as long as `models`, as both are
    // read by the same index.
    void Build(bool cube, const std::vector<glm::mat4>& models, const std::vector<Color>& colors) {
        // Each dot product applies one model row, and the fourth row is taken to be 0, 0, 0, 1.
        // GLSL's mat3 takes the rows as columns, so the transpose restores the model's matrix
        // before it turns the normal.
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
        // Each face holds its normal, then its two edge directions. The first corner of the first
        // face is 0.5 * ((0, 0, -1) - (1, 0, 0) - (0, 1, 0)) = (-0.5, -0.5, -0.5). A quad drops
        // the normal's offset and so lies at z = 0.
        const float faces[6][9] = {{0, 0, -1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, -1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0},
                                   {-1, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, -1, 0, 1, 0, 0, 0, 0, -1}};
        for (int f = 0; f < (cube ? 6 : 1); ++f) {
            // Six floats make a vertex, so the third face starts at 48 / 6 = 8 and its triangles
            // are 8, 9, 10 and 8, 10, 11.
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
        // The vertex array records this binding, so it must be made while `vao` is bound; Frame
        // then gets the indices by binding `vao` alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, index.size() * 2, index.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &instances);
        // glVertexAttribPointer captures the buffer bound at the time of the call, so this must
        // precede the instance attributes. The buffer gets its storage in Frame.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        // 52 bytes an instance: the rows at 0, 16 and 32, the colour at 48. A change here must
        // also reach the packing loop below and the shader's locations.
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
            // glm indexes by column first, so the indices swap here; the X translation,
            // models[i][3][0], lands in the first row's last float.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) data[i * 13 + row * 4 + col] = models[i][col][row];
            // Copying the four bytes keeps their bits intact in the float slot, and the normalised
            // byte attribute turns them back into 0 to 1.
            const Color32 c = colors[i];
            std::memcpy(&data[i * 13 + 12], &c, 4);
        }
    }

    // `clear`: false to draw over what an earlier bare draw left.
    void Frame(const glm::mat4& viewProjection, bool lit, bool blend, glm::ivec2 size, bool clear = true) {
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        if (clear) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        // Blended quads are still tested against the cubes' depth but write none, so they can't
        // hide one another.
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
        if (blend) glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else glDisable(GL_BLEND);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        // The direction the light travels, mostly downwards; the shader negates it. It is already
        // about unit length, so nothing normalises it.
        glUniform3f(glGetUniformLocation(program, "u_light"), -0.35f, -0.85f, 0.4f);
        glUniform1i(glGetUniformLocation(program, "u_lit"), lit ? 1 : 0);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        // The whole array goes up on every call, even when unchanged, so the upload is part of
        // each frame's cost.
        glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    }
};

}  // namespace BenchSupport
