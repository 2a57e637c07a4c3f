/*
 * Runs one frame from window size to swapped buffers, and opens the display it draws on. Render
 * brings Screen in step with the window, compacts the renderer list, gathers and draws the cameras
 * with target textures, lays out the UI, gathers the screen's cameras and hands everything to the
 * backend in one FrameData. That frame, the queues behind its batches and the UI vectors are
 * members, so they outlive Render and CaptureFrame can draw them again. A backend that draws no
 * frames takes a short path that only keeps the lists from growing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

// A null backend is replaced here, so the other methods use _backend without testing it; _window
// may stay null and is tested before each use.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, std::unique_ptr<Window> window)
    : _window(std::move(window)), _backend(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem::RenderSystem(Display display) : RenderSystem(std::move(display.backend), std::move(display.window)) {}

RenderSystem::Display RenderSystem::OpenDisplay(bool headless, const WindowOptions& options) {
    std::unique_ptr<Window> window = headless ? nullptr : Window::Open(options);
    std::unique_ptr<RenderBackend> backend;
    // A window whose GL backend is not ready is dropped, so both kinds of failure end in the one
    // headless path below.
    if (window) {
        auto gl = std::make_unique<GlRenderBackend>();
        if (gl->ready()) backend = std::move(gl);
        else window.reset();
    }
    if (!window) {
        if (!headless) Debug::Log("no display: running headless");
        Application::SetHeadless(true);
        // With no window SyncScreen returns at once, so the requested size set here is what layout
        // code goes on seeing.
        Screen::SetSize(options.width, options.height);
        return {nullptr, std::make_unique<NullRenderBackend>()};
    }
    if (!options.icon.empty()) {
        const auto icon = Texture2D::LoadResource(options.icon);
        // The missing-texture placeholder is not used as an icon; the window then keeps the one it
        // has.
        if (!icon->isMissing()) window->SetIcon(icon->width(), icon->height(), icon->data());
    }
    Screen::SetDpi(window->dpi());
    return {std::move(window), std::move(backend)};
}

// The display is opened before the system is constructed, so the headless flag and the Screen
// values are settled by then.
RenderSystem& RenderSystem::Install(Engine& engine, bool headless, const WindowOptions& options) {
    return engine.AddSystem<RenderSystem>(OpenDisplay(headless, options));
}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SyncScreen() {
    if (!_window) return;
    const glm::ivec2 size = _window->drawableSize();
    // A 1920 × 1080 window gives (656, 0, 608, 1080): the height allows a width of 608, and the
    // remaining 1312 pixels are split between the two sides.
    const glm::ivec4 column = Screen::Letterbox(size);
    Screen::SetSize(column.z, column.w);
    Screen::SetOrigin({column.x, column.y});
    // The whole window's size, bars included, which CaptureFrame uses for its texture.
    _frame.drawableSize = size;
    Screen::SetFullScreen(_window->fullscreen());
}

void RenderSystem::Render() {
    if (!_backend->drawsFrames()) {
        Renderer::CompactRegistryIfSparse();
        if (_uiLayer) _uiLayer->PrepareUi(nullptr);
        // Whatever was put into the draw list through ui() is dropped even though nothing draws
        // it, or it would pile up from frame to frame.
        _ui.Clear();
        return;
    }
    // Has to come before the frame's size and origin are read and before cameras are gathered, or
    // they would lag one frame behind a resize.
    SyncScreen();
    Renderer::CompactRegistry();
    _frame.size = {Screen::width(), Screen::height()};
    _frame.origin = Screen::origin();
    _frame.lightDirection = RenderSettings::lightDirection;
    _frame.lightColor = RenderSettings::lightColor;
    _frame.ambientLight = RenderSettings::ambientLight;
    // Textures the screen shows are drawn first; the graphics side works on them while the rest
    // of the frame is gathered.
    GatherCameras(true, _frame.targets);
    _backend->DrawTargets(_frame);
    if (_uiLayer) _uiLayer->PrepareUi(&_ui);  // laid out before world-space canvases are gathered
    GatherCameras(false, _frame.cameras);
    // The draw list is turned into instances and calls before it is cleared; the frame points at
    // these two vectors, not at the list.
    _ui.Build(_uiInstances, _uiCalls, &_atlas);
    _ui.Clear();
    _frame.uiInstances = &_uiInstances;
    _frame.uiCalls = &_uiCalls;
    _backend->Draw(_frame);
    _hasFrame = true;
    if (_window) _window->SwapBuffers();
}

void RenderSystem::GatherCameras(bool targets, std::vector<CameraPass>& passes) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras())
        if ((camera->targetTexture() != nullptr) == targets) cameras.push_back(camera);
    // Stable, so cameras of equal depth keep their order in allCameras() from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Target cameras and the screen's use queues of their own: the targets' batches are still
    // read while the screen's are gathered.
    const size_t first = targets ? 0 : _targetQueues;
    // The screen's call starts at this count, so the targets' call must come first in the frame.
    // With two target cameras and one for the screen, the targets take queues 0 and 1 and the
    // screen takes 2. Growing the vector moves only the pointers, so queues already filled stay
    // where they are.
    if (targets) _targetQueues = cameras.size();
    while (_queues.size() < first + cameras.size()) _queues.push_back(std::make_unique<RenderQueue>());
    passes.clear();
    for (size_t i = 0; i < cameras.size(); ++i) passes.push_back(Gather(*cameras[i], *_queues[first + i]));
}

CameraPass RenderSystem::Gather(const Camera& camera, RenderQueue& queue) {
    const Transform& t = camera.transform();
    queue.Begin({t.position(), t.forward(), t.right(), t.up()});
    const uint32_t mask = camera.cullingMask;
    const auto& renderers = Renderer::registered();
    // The walk waits on memory, not work: asking for renderers' objects a little ahead lets
    // the fetches of several overlap.
    constexpr size_t kAhead = 6;
    const size_t count = renderers.size();
    for (size_t k = 0; k < count; ++k) {
        // Two distances, since Prefetch itself reads the renderer: at k = 4 slot 16's object is
        // requested, and at k = 10 its Prefetch runs. A null slot does no harm here, as a prefetch
        // does not fault.
        if (k + 2 * kAhead < count) __builtin_prefetch(renderers[k + 2 * kAhead]);
        if (k + kAhead < count && renderers[k + kAhead]) renderers[k + kAhead]->Prefetch();
        Renderer* renderer = renderers[k];
        // Bit n of the mask admits layer n: mask 8 shifted by layer 3 leaves 1. Layers must lie in
        // 0 to 31, as a longer shift of a 32-bit value is undefined.
        if (renderer && (mask >> renderer->gameObject().layer() & 1u)) renderer->Gather(queue);
    }
    CameraPass pass;
    pass.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    pass.pixelRect = camera.pixelRect();
    pass.clearFlags = camera.clearFlags;
    pass.clearColor = camera.backgroundColor;
    pass.target = camera.targetTexture();
    queue.UseAtlas(_atlas);
    pass.batches = queue.Sorted();
    return pass;
}

// Relies on what the last Render left in _frame, and repeats only Draw, not DrawTargets. Before
// the first drawn frame there is nothing to repeat, hence _hasFrame.
std::shared_ptr<Texture2D> RenderSystem::CaptureFrame() {
    if (!_backend->drawsFrames() || !_hasFrame) return nullptr;
    // The back buffer is undefined after a swap: draw the last frame again, then read it.
    _backend->Draw(_frame);
    auto pixels = std::make_shared<Texture2D>(_frame.drawableSize.x, _frame.drawableSize.y);
    if (!_backend->ReadPixels(*pixels)) return nullptr;
    return pixels;
}

bool RenderSystem::Screenshot(const std::filesystem::path& path) {
    auto pixels = CaptureFrame();
    if (!pixels) {
        Debug::LogWarning(fmt::format("Screenshot {} not written: {}", path.string(),
                                      headless() ? "running headless, nothing is drawn" : "no frame drawn yet"));
        return false;
    }
    pixels->SetName("screenshot");
    if (!pixels->SaveToPng(path)) return false;
    Debug::Log(fmt::format("Screenshot written to {}", path.string()));
    return true;
}
