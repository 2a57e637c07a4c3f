#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/UiDrawList.h"

// What one camera draws: batches in order, each one instanced call.
struct CameraPass {
    glm::mat4 viewProjection{1.0f};
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color clearColor;
    std::vector<const Batch*> batches;
    std::shared_ptr<Texture2D> target;  // a render target; none: the screen
};

// Everything a backend needs for one frame. Pointers stay valid until the next frame is gathered.
struct FrameData {
    glm::ivec2 size{0};          // the game's column (see Screen)
    glm::ivec2 origin{0};        // where the column starts in the window
    glm::ivec2 drawableSize{0};  // the whole window; the rest of it shows bars
    std::vector<CameraPass> targets;  // cameras drawing into textures, drawn before the screen's
    std::vector<CameraPass> cameras;  // the screen's
    glm::vec3 lightDirection{0, -1, 0};
    Color lightColor;
    Color ambientLight;
    const std::vector<InstanceData>* uiInstances = nullptr;
    const std::vector<UiDrawCall>* uiCalls = nullptr;
};

struct RenderStats {
    int drawCalls = 0;
    size_t instances = 0;
};

// Draws frames: with OpenGL in a window, or not at all when headless.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for the headless backend: the render system then gathers nothing.
    virtual bool drawsFrames() const = 0;
    // Draws `frame.targets` into their textures now, before the screen's cameras are gathered, so
    // that the graphics side can work on them meanwhile; Draw then shows what they hold.
    virtual void DrawTargets(const FrameData& frame) = 0;
    // Draws the screen's cameras and the UI (the targets as they were last drawn).
    virtual void Draw(const FrameData& frame) = 0;
    // The pixels last drawn, bottom row first, RGBA; false when nothing can be read.
    virtual bool ReadPixels(Texture2D& into) = 0;
    virtual RenderStats lastStats() const = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    bool drawsFrames() const override { return false; }
    void DrawTargets(const FrameData&) override {}
    void Draw(const FrameData&) override {}
    bool ReadPixels(Texture2D&) override { return false; }
    RenderStats lastStats() const override { return {}; }
};
