/*
 * Owns the SDL window and its OpenGL context, from start-up to shutdown. Open starts the SDL
 * subsystems, refuses a display nobody could see, and creates window and context; each failure
 * undoes what was started, logs a warning and returns nullptr, so the caller can go on without a
 * window. A Window that exists therefore has both handles, and the other methods use them
 * unchecked.
 */
#include "engine/platform/Window.h"

#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <link.h>
#include <string>

#include <SDL.h>

#include "engine/core/Debug.h"

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {

// Must run before the window is created, since SDL picks the window's pixel format from these
// values.
void RequestGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// With no display SDL falls back to drivers that draw into nothing; a window there is worth it
// only when asked for by name (screenshots without an X server).
bool OnlyAnInvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    // "dummy" counts as visible when SDL_VIDEODRIVER is exactly "dummy"; with the variable unset
    // or different, the driver was only a fallback and the window is refused.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

}  // namespace

Window::Window(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver keeps a few bytes from its start-up to the end, and is unloaded at exit before the
// leak check runs, which then cannot name it. Kept loaded, it is named, and its suppression (a
// system library's) applies.
int KeepDriverLoaded(dl_phdr_info* info, size_t, void*) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    // RTLD_NOLOAD loads nothing new; it reaches the library already in memory, and RTLD_NODELETE
    // pins it there. The main program's entry has an empty name and matches neither.
    if (name.find("_dri.so") != std::string_view::npos || name.find("libgallium") != std::string_view::npos)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero lets the walk go on to the next library.
    return 0;
}
void KeepGlDriverLoaded() { dl_iterate_phdr(&KeepDriverLoaded, nullptr); }
#else
void KeepGlDriverLoaded() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Hints are set before SDL starts, so that they are in force from the beginning.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse stays a mouse; touches come as touches
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(fmt::format("No window: SDL video could not start ({})", SDL_GetError()));
        return nullptr;
    }
    // SDL knows its driver only after starting, so this check follows the start and has to undo
    // it.
    if (OnlyAnInvisibleDriver()) {
        Debug::LogWarning("No window: there is no display to open it on");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    RequestGlAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    auto handles = std::make_unique<Handles>();
    handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    // The context stays null when the window failed too, so one test covers both.
    if (!handles->context) {
        Debug::LogWarning(fmt::format("No window: an OpenGL 3.3 core context could not be made ({})", SDL_GetError()));
        if (handles->window) SDL_DestroyWindow(handles->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_GL_MakeCurrent(handles->window, handles->context);
    // Only after a context exists is the driver loaded and there to be found.
    KeepGlDriverLoaded();
    // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    std::unique_ptr<Window> window(new Window(std::move(handles)));
    window->_fullscreen = options.fullscreen;
    return window;
}

// The context goes before its window, and the subsystems that serve both go last.
Window::~Window() {
    if (_handles->context) SDL_GL_DeleteContext(_handles->context);
    if (_handles->window) SDL_DestroyWindow(_handles->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Size in pixels, for drawing; on a high-density display it exceeds size(), which is in window
// points.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_handles->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_handles->window, &w, &h);
    return {w, h};
}

float Window::dpi() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_handles->window);
    // An unknown display, a failed query or a density of zero falls back to 96.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || ddpi <= 0) return 96.0f;
    return ddpi;
}

void Window::ToggleFullscreen() {
    _fullscreen = !_fullscreen;
    if (SDL_SetWindowFullscreen(_handles->window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning(fmt::format("Fullscreen could not be toggled ({})", SDL_GetError()));
        // The flag was flipped ahead of the call, so a failure flips it back to match the window.
        _fullscreen = !_fullscreen;
    }
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_handles->window, title.c_str()); }

// Expects four bytes per pixel with the bottom row first. Data of any other length is ignored
// without a log line, so the copy below cannot read past its end.
void Window::SetIcon(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogWarning(fmt::format("The window icon could not be made ({})", SDL_GetError()));
        return;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    // SDL wants the top row first, so rows are copied in reverse: with a height of 3, row 0 comes
    // from row 2. The surface's rows may be padded, hence its pitch for the target and `row` for
    // the source.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rgba.data() + (height - 1 - y) * row, row);
    SDL_SetWindowIcon(_handles->window, surface);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(surface);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_handles->window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_handles->window, _handles->context); }

void Window::SetCursorVisible(bool visible) {
    // Does nothing while SDL video is not running, as in a run without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
