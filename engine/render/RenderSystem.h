#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiLayer.h"

// Draws every frame after LateUpdate: for each enabled camera (those with a target texture first,
// then the screen's, each by depth) the enabled renderers of its culling mask, then the UI draw
// list, then presents. With the headless backend it gathers nothing, so a headless frame costs
// nothing here.
class RenderSystem final : public EngineSystem {
public:
    // A window with OpenGL, or none and the headless backend when asked or when no window can be
    // opened ("no display: running headless"). Opened before the systems are installed: the
    // window's event pump, which reads it first thing in the frame, needs it.
    struct Display {
        std::unique_ptr<Window> window;
        std::unique_ptr<RenderBackend> backend;
    };
    static Display OpenDisplay(bool headless, const WindowOptions& options = {});

    RenderSystem(std::unique_ptr<RenderBackend> backend, std::unique_ptr<Window> window = nullptr);
    explicit RenderSystem(Display display);
    ~RenderSystem() override;

    // Opens a display and installs a render system on it. The window's events are not read: the
    // installer adds an SdlEventPump ahead of the input system when it needs them.
    static RenderSystem& Install(Engine& engine, bool headless, const WindowOptions& options = {});
    static RenderSystem* Current();

    void Render() override;
    // Writes the last frame drawn as a PNG (top row first); false, with a log line, when there is
    // nothing to read (headless) or the file cannot be written.
    bool Screenshot(const std::filesystem::path& path);
    // The last frame's pixels, bottom row first; nullptr when headless.
    std::shared_ptr<Texture2D> CaptureFrame();

    UiDrawList& ui() { return _ui; }
    // The UI drawn over the world each frame; systems live as long as the engine, so it is held
    // plainly.
    void SetUiLayer(UiLayer* layer) { _uiLayer = layer; }
    bool headless() const { return !_backend->drawsFrames(); }
    Window* window() const { return _window.get(); }
    RenderBackend& backend() { return *_backend; }
    RenderStats stats() const { return _backend->lastStats(); }

private:
    // The passes of the cameras that draw into textures (`targets`) or of the screen's.
    void GatherCameras(bool targets, std::vector<CameraPass>& passes);
    CameraPass Gather(const Camera& camera, RenderQueue& queue);
    void SyncScreen();

    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderBackend> _backend;  // after the window: it goes first, with the context alive
    std::vector<std::unique_ptr<RenderQueue>> _queues;  // the target cameras' first
    size_t _targetQueues = 0;
    TextureAtlas _atlas;
    UiDrawList _ui;
    UiLayer* _uiLayer = nullptr;
    std::vector<InstanceData> _uiInstances;
    std::vector<UiDrawCall> _uiCalls;
    FrameData _frame;
    bool _hasFrame = false;
};
