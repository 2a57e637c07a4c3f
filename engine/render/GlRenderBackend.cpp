/*
 * Draws gathered frames with instanced OpenGL calls on two unit meshes, a quad and a cube.
 * DrawTargets fills the render targets, and Draw then draws the screen's cameras and the UI over
 * them; each first uploads its instances into the one shared buffer and then walks the passes in
 * that same order. Texture copies and shader programs are made on first need and kept in State.
 * The window's context must be current from construction to destruction, and ReadPixels relies on
 * the size left by the last Draw.
 */
#include "engine/render/GlRenderBackend.h"

#include <array>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/GlShaderSource.h"

namespace {

// Locations 0 to 2 belong to the mesh's own position, normal and uv.
constexpr GLuint kInstanceLocation = 3;  // rows 3..5, colour 6, colour2 7, uv 8, params 9

struct MeshBuffers {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
};

// OpenGL ignores a uniform set at location -1, so a variant may lack some of these.
struct ProgramHandle {
    GLuint id = 0;
    GLint viewProjection = -1, lightDirection = -1, lightColor = -1, ambient = -1;
};

// Holding the lifeline keeps its address from being reused while it serves as the map's key, and
// lets Sweep see that the texture is gone.
struct TextureEntry {
    LifelinePtr owner;
    GLuint id = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
    int filter = -1;  // the sampling set on the graphics side; -1 before the first upload
    int wrap = -1;
    GLuint framebuffer = 0;  // render targets only
};

// Returns 0 after logging the error, which Link answers with an empty handle.
GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(fmt::format("GL shader failed to compile: {}", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

ProgramHandle Link(const std::string& defines) {
    // GLSL wants the version line before anything else, so the defines and the shared source come
    // after it.
    const std::string header = "#version 330 core\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + "#define VERTEX\n" + GlShaderSource::kPreamble + GlShaderSource::kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + GlShaderSource::kPreamble + GlShaderSource::kFragment);
    ProgramHandle program;
    if (!vs || !fs) return program;
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glLinkProgram(program.id);
    // The shaders are still attached, so they are really freed together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
        Debug::LogError(fmt::format("GL program failed to link: {}", log));
        glDeleteProgram(program.id);
        return {};
    }
    // glUniform1i writes to the program in use. The sampler units stay stored in the program, so
    // setting them once is enough.
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(program.id, "u_glyphs"), 1);
    program.viewProjection = glGetUniformLocation(program.id, "u_viewProjection");
    program.lightDirection = glGetUniformLocation(program.id, "u_lightDirection");
    program.lightColor = glGetUniformLocation(program.id, "u_lightColor");
    program.ambient = glGetUniformLocation(program.id, "u_ambient");
    return program;
}

const char* DefinesOf(Program program) {
    switch (program) {
        case Program::Lit: return "#define LIT\n";
        case Program::HeatBlend: return "#define HEAT\n";
        case Program::Text: return "#define TEXT\n";
        case Program::Ui: return "#define UI\n";
        case Program::MetaballSplat: return "#define SPLAT\n";
        case Program::MetaballSurface: return "#define SURFACE\n";
        default: return "#define UNLIT\n";
    }
}

// Position, normal, uv per vertex.
MeshBuffers MakeMesh(const std::vector<float>& vertices, const std::vector<uint16_t>& indices, GLuint instanceBuffer) {
    // The vertex array records the attribute layout and the index buffer, so both are set up while
    // it is bound.
    MeshBuffers mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A divisor of 1 steps these once per instance instead of once per vertex. Their pointers are
    // left to DrawInstances, as the start in the buffer differs between draws.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(kInstanceLocation + i);
        glVertexAttribDivisor(kInstanceLocation + i, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

// One unit wide around the origin, with its normal along -z, towards a camera that looks along +z.
MeshBuffers MakeQuad(GLuint instanceBuffer) {
    const std::vector<float> v = {-0.5f, -0.5f, 0, 0, 0, -1, 0, 0, 0.5f, -0.5f, 0, 0, 0, -1, 1, 0,
                                  0.5f,  0.5f,  0, 0, 0, -1, 1, 1, -0.5f, 0.5f, 0, 0, 0, -1, 0, 1};
    return MakeMesh(v, {0, 1, 2, 0, 2, 3}, instanceBuffer);
}

// Corners are not shared between faces, since each face needs its own normal and uvs: 24 vertices
// in all.
MeshBuffers MakeCube(GLuint instanceBuffer) {
    std::vector<float> v;
    std::vector<uint16_t> indices;
    // Each face: its normal and two in-plane axes.
    const float faces[6][9] = {{0, 0, -1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, -1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0},
                               {-1, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, -1, 0, 1, 0, 0, 0, 0, -1}};
    for (const auto& f : faces) {
        // Eight floats a vertex, so the second face starts at 32 / 8 = 4.
        const auto base = static_cast<uint16_t>(v.size() / 8);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // Half the normal plus or minus both axes: on the first face the corner (1, -1) lands
            // at (0.5, -0.5, -0.5).
            for (int k = 0; k < 3; ++k) v.push_back(0.5f * (f[k] + c[0] * f[3 + k] + c[1] * f[6 + k]));
            v.insert(v.end(), {f[0], f[1], f[2], (c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        indices.insert(indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
    }
    return MakeMesh(v, indices, instanceBuffer);
}

// Tells Draw whether its own clear can be skipped: the first camera must fill the whole frame with
// a solid colour, and no bars may lie around the frame.
bool FirstCameraClearsAll(const FrameData& frame) {
    if (frame.cameras.empty()) return false;
    const CameraPass& first = frame.cameras.front();
    if (frame.drawableSize != glm::ivec2(0) && frame.drawableSize != frame.size) return false;  // bars to clear
    return first.clearFlags == CameraClearFlags::SolidColor && first.pixelRect.x <= 0 && first.pixelRect.y <= 0 &&
           first.pixelRect.xMax() >= frame.size.x && first.pixelRect.yMax() >= frame.size.y;
}

}  // namespace

struct GlRenderBackend::State {
    bool ready = false;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;  // bytes
    MeshBuffers quad, cube;
    std::array<ProgramHandle, 2 * static_cast<int>(Program::Count)> programs{};
    std::unordered_map<const Lifeline*, TextureEntry> textures;
    RenderStats targetStats, screenStats;
    // DrawTargets points this at its own counters and sets it back afterwards.
    RenderStats* stats = &screenStats;  // what draws count into now
    glm::ivec2 lastSize{0};
    int framesSinceSweep = 0;

    ProgramHandle& ProgramFor(Program program, bool textured) {
        // Two slots a program, plain then textured: the textured variant of program 2 is slot 5.
        ProgramHandle& slot = programs[static_cast<int>(program) * 2 + (textured ? 1 : 0)];
        // A failed link leaves the id at 0, so the next call tries again. Linking also changes the
        // program in use, so callers select theirs after this returns.
        if (!slot.id) slot = Link(std::string(DefinesOf(program)) + (textured ? "#define TEXTURED\n" : ""));
        return slot;
    }

    GLuint Texture(Texture2D& texture);
    void AllocateTarget(TextureEntry& entry, const Texture2D& texture);
    void BindTarget(Texture2D& texture);
    void Sweep();
    void Upload(const std::vector<CameraPass>& passes, const std::vector<InstanceData>* ui, std::vector<size_t>& offsets);
    void SetBlend(BlendMode blend);
    void DrawInstances(const MeshBuffers& mesh, size_t byteOffset, size_t count);
    void DrawCamera(const FrameData& frame, const CameraPass& pass, const size_t*& offset);
    void DrawUi(const FrameData& frame, size_t offset);
};

// Binds the texture to the active unit and brings its graphics copy up to date. The caller chooses
// the unit with glActiveTexture beforehand.
GLuint GlRenderBackend::State::Texture(Texture2D& texture) {
    const LifelinePtr& owner = texture.lifeline();
    TextureEntry& entry = textures[owner.get()];
    if (!entry.id) {
        entry.owner = owner;
        glGenTextures(1, &entry.id);
        entry.version = 0;
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (texture.isRenderTarget()) {
        // A render target's pixels come from drawing, so nothing is uploaded; new storage is made
        // when the size changes.
        if (entry.width != texture.width() || entry.height != texture.height()) AllocateTarget(entry, texture);
    } else if (entry.version != texture.contentVersion()) {
        const bool alpha = texture.format() == TextureFormat::Alpha8;
        // Rows are tightly packed; with the default alignment of 4, a one-byte format 5 wide would
        // be read as 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLenum format = alpha ? GL_RED : GL_RGBA;
        if (entry.width != texture.width() || entry.height != texture.height()) {
            // A new size needs new storage, so here the whole picture is sent.
            glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0, format,
                         GL_UNSIGNED_BYTE, texture.data().data());
            entry.width = texture.width(), entry.height = texture.height();
        } else if (const Texture2D::Block block = texture.ChangedSince(entry.version); !block.empty()) {
            // Only the rows and columns that changed: a picture melting a few cells a frame
            // sends a few texels, not the whole picture.
            const int bpp = alpha ? 1 : 4;
            // The block's rows lie a full picture width apart in memory. Its first texel is found
            // the same way: x 3, y 2 in an RGBA picture 100 wide is byte (200 + 3) × 4 = 812.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
            glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, format, GL_UNSIGNED_BYTE,
                            texture.data().data() + (static_cast<size_t>(block.y) * texture.width() + block.x) * bpp);
            // Put back, or later uploads would step through their rows with this width.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        if (alpha) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // reads as white with alpha
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        // The version marks what the graphics copy now holds, so the changes recorded up to it can
        // go.
        entry.version = texture.contentVersion();
        texture.ForgetChanges();
    }
    const int filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // OpenGL keeps sampling settings with the texture, so they are sent on change only. The first
    // time matters: the default minifying filter expects mipmaps, which are not made here.
    if (entry.filter != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        entry.filter = filter;
    }
    const int wrap = texture.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    if (entry.wrap != wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        entry.wrap = wrap;
    }
    return entry.id;
}

// Half floats: a field of summed splats passes 1 and needs finer steps than bytes give.
void GlRenderBackend::State::AllocateTarget(TextureEntry& entry, const Texture2D& texture) {
    // Works on the texture that Texture() has just bound. The null pointer reserves storage
    // without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, texture.width(), texture.height(), 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    entry.width = texture.width(), entry.height = texture.height();
    // The framebuffer survives a change of size; the texture is attached to it again.
    if (!entry.framebuffer) glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.id, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError(fmt::format("GL render target '{}' ({}x{}) is incomplete; it draws nothing", texture.name(),
                                    texture.width(), texture.height()));
    // New storage is undefined: clear, so that a target sampled before its camera draws shows
    // nothing. This may happen in the middle of a pass, whose viewport and scissor stay.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // glClear obeys the scissor, which would leave the storage outside it undefined.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, texture.width(), texture.height());
    // The clear colour need not be restored, as DrawCamera and Draw set their own before clearing
    // colour.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::State::BindTarget(Texture2D& texture) {
    glActiveTexture(GL_TEXTURE0);
    Texture(texture);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while drawn into
    // Comes after Texture(), because allocating a target ends with the window's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, textures[texture.lifeline().get()].framebuffer);
}

// Graphics copies of textures that no longer exist are freed now and then.
void GlRenderBackend::State::Sweep() {
    // Draw calls this once a frame, so textures are checked on every 120th, about every two
    // seconds at 60 frames a second.
    if (++framesSinceSweep < 120) return;
    framesSinceSweep = 0;
    for (auto it = textures.begin(); it != textures.end();) {
        // The lifeline outlives its texture, and its `object` is empty once the texture is gone.
        if (it->second.owner->object) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
        it = textures.erase(it);
    }
}

// Lays the batches end to end in draw order, with the UI after them. `offsets` gets the byte start
// of each batch and one last entry for the UI: batches of 10 and 5 instances start at 0 and 10
// sizes, and the UI at 15.
void GlRenderBackend::State::Upload(const std::vector<CameraPass>& passes, const std::vector<InstanceData>* ui,
                                    std::vector<size_t>& offsets) {
    size_t total = 0;
    offsets.clear();
    for (const CameraPass& pass : passes)
        for (const Batch* batch : pass.batches) {
            offsets.push_back(total);
            total += batch->instances.size() * sizeof(InstanceData);
        }
    // Added even without batches, so `offsets` is not empty and Draw can take its last entry.
    offsets.push_back(total);
    if (ui) total += ui->size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Orphaning the store lets the driver keep drawing last frame's data while we write this one.
    if (total > instanceCapacity) instanceCapacity = std::max(total, instanceCapacity * 2);
    // The capacity does not shrink, and at least doubles when exceeded: 1000 bytes asked for 1200
    // become 2000.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    size_t index = 0;
    // Must visit the batches in the same order as the loop that filled `offsets`.
    for (const CameraPass& pass : passes)
        for (const Batch* batch : pass.batches)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offsets[index++]),
                            static_cast<GLsizeiptr>(batch->instances.size() * sizeof(InstanceData)), batch->instances.data());
    if (ui && !ui->empty())
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offsets.back()),
                        static_cast<GLsizeiptr>(ui->size() * sizeof(InstanceData)), ui->data());
}

// Opaque draws write depth. Blended ones still leave the depth test as it is but write none, so
// they do not hide what is drawn behind them later.
void GlRenderBackend::State::SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Accumulate sums all four channels unweighted, and Additive leaves the destination's alpha
    // alone. Plain blending builds up coverage: alpha 0.5 over 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
    if (blend == BlendMode::Accumulate) glBlendFunc(GL_ONE, GL_ONE);
    else if (blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// OpenGL 3.3 has no draw call that starts at a given instance, so the attribute pointers are moved
// to `byteOffset` instead.
void GlRenderBackend::State::DrawInstances(const MeshBuffers& mesh, size_t byteOffset, size_t count) {
    glBindVertexArray(mesh.vao);
    // glVertexAttribPointer remembers the buffer bound at the time of the call, so this has to
    // come first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(InstanceData);
    auto at = [byteOffset](size_t field) { return reinterpret_cast<void*>(byteOffset + field); };
    // Three rows of four floats, 16 bytes each, make up the model matrix.
    for (GLuint row = 0; row < 3; ++row)
        glVertexAttribPointer(kInstanceLocation + row, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, model) + row * 16));
    // Normalised integers reach the shader as 0 to 1: 255 in a colour byte, or 65535 in a uv,
    // reads as 1.
    glVertexAttribPointer(kInstanceLocation + 3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(InstanceData, color)));
    glVertexAttribPointer(kInstanceLocation + 4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(InstanceData, color2)));
    glVertexAttribPointer(kInstanceLocation + 5, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride, at(offsetof(InstanceData, uv)));
    glVertexAttribPointer(kInstanceLocation + 6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, params)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    ++stats->drawCalls;
    stats->instances += count;
}

// `offset` is a reference that moves on past the batches drawn here, so passes must be drawn in
// the order they were uploaded, leaving none out.
void GlRenderBackend::State::DrawCamera(const FrameData& frame, const CameraPass& pass, const size_t*& offset) {
    if (pass.target) BindTarget(*pass.target);
    // A target is filled from its own corner; on the screen the frame may start further in.
    const glm::ivec2 origin = pass.target ? glm::ivec2(0) : frame.origin;
    const GLint x = origin.x + static_cast<GLint>(pass.pixelRect.x);
    const GLint y = origin.y + static_cast<GLint>(pass.pixelRect.y);
    const GLsizei w = static_cast<GLsizei>(pass.pixelRect.width), h = static_cast<GLsizei>(pass.pixelRect.height);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear, so the scissor keeps a camera from clearing outside its
    // rect.
    glScissor(x, y, w, h);
    // Clearing depth obeys the depth mask, which a blended batch drawn earlier may have left off.
    glDepthMask(GL_TRUE);
    if (pass.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // A render target has no depth buffer: what it gathers is summed, not hidden.
    if (pass.target) glDisable(GL_DEPTH_TEST);
    else glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two opaque surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    const std::vector<const Batch*>& batches = pass.batches;
    for (size_t i = 0; i < batches.size();) {
        const Batch* batch = batches[i];
        // Batches drawn one after another with the same state lie side by side in the instance
        // buffer: one call draws them all.
        size_t count = batch->instances.size(), next = i + 1;
        // Neighbours are compared pair by pair: batches of 10, 5 and 7 instances that match become
        // one draw of 22.
        for (; next < batches.size() && SharesDrawCall(*batches[next - 1], *batches[next]); ++next)
            count += batches[next]->instances.size();
        Texture2D* texture = batch->texture ? batch->texture.get() : Texture2D::whiteTexture().get();
        // The shared white texture adds nothing, so the plain variant is used for it; text always
        // takes the textured one.
        const bool textured = texture != Texture2D::whiteTexture().get() || batch->key.program == Program::Text;
        ProgramHandle& program = ProgramFor(batch->key.program, textured);
        glUseProgram(program.id);
        // Uniforms belong to a program, and the program may differ from the last draw's, so the
        // matrix is sent each time.
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &pass.viewProjection[0][0]);
        if (batch->key.program == Program::Lit) {
            glUniform3f(program.lightDirection, frame.lightDirection.x, frame.lightDirection.y, frame.lightDirection.z);
            glUniform3f(program.lightColor, frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
            glUniform3f(program.ambient, frame.ambientLight.r, frame.ambientLight.g, frame.ambientLight.b);
        }
        glActiveTexture(GL_TEXTURE0);
        Texture(*texture);
        SetBlend(batch->key.blend);
        DrawInstances(batch->key.mesh == MeshKind::Cube ? cube : quad, *offset, count);
        // A merged run moves on by as many entries as it had batches, since `offsets` has one for
        // each.
        offset += next - i;
        i = next;
    }
    glDisable(GL_SCISSOR_TEST);
    // Back to the window, where the screen's cameras and the UI draw.
    if (pass.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the calls in their given order without a depth test, so later ones cover earlier ones.
void GlRenderBackend::State::DrawUi(const FrameData& frame, size_t offset) {
    if (!frame.uiCalls || frame.uiCalls->empty()) return;
    glViewport(frame.origin.x, frame.origin.y, frame.size.x, frame.size.y);
    glDisable(GL_DEPTH_TEST);
    SetBlend(BlendMode::Alpha);
    ProgramHandle& program = ProgramFor(Program::Ui, true);
    glUseProgram(program.id);
    const float w = static_cast<float>(frame.size.x), h = static_cast<float>(frame.size.y);
    // Maps pixels to clip space, column by column, with (0, 0) at the bottom left: at a width of
    // 540, x 0 becomes -1, 270 becomes 0 and 540 becomes 1.
    const float pixels[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, pixels);
    // The glyph atlas stays on unit 1 for the whole UI, while unit 0 changes with each call's
    // texture.
    glActiveTexture(GL_TEXTURE1);
    Texture(*Font::atlas());
    for (const UiDrawCall& call : *frame.uiCalls) {
        glActiveTexture(GL_TEXTURE0);
        Texture(*call.texture);
        if (call.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is relative to the frame, the scissor to the window, hence the added
            // origin. Adding 0.5 before the cast rounds the size: 10.6 becomes 11.
            glScissor(frame.origin.x + static_cast<GLint>(call.clip.x), frame.origin.y + static_cast<GLint>(call.clip.y),
                      static_cast<GLsizei>(call.clip.width + 0.5f), static_cast<GLsizei>(call.clip.height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // `call.first` counts from the UI's first instance, which sits at `offset` in the shared
        // buffer.
        DrawInstances(quad, offset + call.first * sizeof(InstanceData), call.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
}

GlRenderBackend::GlRenderBackend() : _state(std::make_unique<State>()) {
    if (epoxy_gl_version() < 33) {
        Debug::LogError(fmt::format("OpenGL 3.3 is needed, the context offers {}.{}", epoxy_gl_version() / 10,
                                    epoxy_gl_version() % 10));
        // Leaves `ready` false and the instance buffer at 0, which tells the destructor that there
        // is nothing to delete.
        return;
    }
    glGenBuffers(1, &_state->instanceBuffer);
    _state->quad = MakeQuad(_state->instanceBuffer);
    _state->cube = MakeCube(_state->instanceBuffer);
    // Building these variants now makes a shader error show in ready() instead of during play; the
    // first failure stops the rest. Other variants are built when first drawn.
    _state->ready = _state->ProgramFor(Program::Unlit, false).id && _state->ProgramFor(Program::Unlit, true).id &&
                    _state->ProgramFor(Program::Lit, false).id && _state->ProgramFor(Program::Ui, true).id &&
                    _state->ProgramFor(Program::Text, true).id && _state->ProgramFor(Program::HeatBlend, true).id;
    // Both sides of a triangle are drawn, so a quad seen from behind still shows and winding does
    // not matter.
    glDisable(GL_CULL_FACE);
}

// Deletes through OpenGL, so the context must still exist and be current.
GlRenderBackend::~GlRenderBackend() {
    if (!_state->instanceBuffer) return;
    for (auto& [owner, entry] : _state->textures) {
        glDeleteTextures(1, &entry.id);
        if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    }
    for (const MeshBuffers* mesh : {&_state->quad, &_state->cube}) {
        glDeleteBuffers(1, &mesh->vertices);
        glDeleteBuffers(1, &mesh->indices);
        glDeleteVertexArrays(1, &mesh->vao);
    }
    for (const ProgramHandle& program : _state->programs)
        if (program.id) glDeleteProgram(program.id);
    glDeleteBuffers(1, &_state->instanceBuffer);
}

bool GlRenderBackend::ready() const { return _state->ready; }

void GlRenderBackend::DrawTargets(const FrameData& frame) {
    State& s = *_state;
    // Reset before the early return, or lastStats() would go on counting the targets of an earlier
    // frame.
    s.targetStats = {};
    if (frame.targets.empty()) return;
    s.stats = &s.targetStats;
    std::vector<size_t> offsets;
    s.Upload(frame.targets, nullptr, offsets);
    const size_t* offset = offsets.data();
    for (const CameraPass& pass : frame.targets) s.DrawCamera(frame, pass, offset);
    s.stats = &s.screenStats;
    // Sent now, the graphics side works on the targets while the screen's cameras are gathered.
    glFlush();
}

// Comes after DrawTargets in a frame, as the screen's cameras may sample what the targets
// received. Its upload replaces the instances DrawTargets sent.
void GlRenderBackend::Draw(const FrameData& frame) {
    State& s = *_state;
    s.screenStats = {};
    // The whole drawable including any bars; a drawableSize of zero means the frame fills it.
    s.lastSize = frame.drawableSize != glm::ivec2(0) ? frame.drawableSize : frame.size;
    std::vector<size_t> offsets;
    s.Upload(frame.cameras, frame.uiInstances, offsets);
    if (!FirstCameraClearsAll(frame)) {  // a full-screen clear is not free on a software rasteriser
        glViewport(0, 0, s.lastSize.x, s.lastSize.y);
        // The clear has to reach the bars and the depth values too, so scissor and depth mask are
        // set whatever the last draw left.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.05f, 0.05f, 0.09f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const size_t* offset = offsets.data();
    for (const CameraPass& pass : frame.cameras) s.DrawCamera(frame, pass, offset);
    s.DrawUi(frame, offsets.back());
    s.Sweep();
}

// Call it after Draw and before the buffers are swapped, since the back buffer's contents are
// undefined after a swap. Rows arrive bottom first, as textures keep them.
bool GlRenderBackend::ReadPixels(Texture2D& into) {
    const glm::ivec2 size = _state->lastSize;
    // The size is zero until the first Draw, so there is nothing to read yet.
    if (size.x <= 0 || size.y <= 0) return false;
    into.Reinitialize(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.mutableData().data());
    // The window has no alpha to speak of: a screenshot is opaque.
    for (size_t i = 3; i < into.mutableData().size(); i += 4) into.mutableData()[i] = 255;
    into.Apply();
    return true;
}

// Adds the render targets' counts to the screen's, each from its latest pass.
RenderStats GlRenderBackend::lastStats() const {
    return {_state->targetStats.drawCalls + _state->screenStats.drawCalls,
            _state->targetStats.instances + _state->screenStats.instances};
}
