#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct WindowOptions {
    int width = 540;  // portrait 9:16, in window points
    int height = 960;
    std::string title = "Meltpaint";
    std::string icon{};  // texture name under the assets' textures/, shown by the window manager
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // benchmarks and tests draw without showing the window
};

// The game's one window with its OpenGL 3.3 core context (high-DPI aware: sizes in pixels are
// the drawable's). Made only through `Open`, which answers nullptr when there is no display.
class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 drawableSize() const;  // pixels
    glm::ivec2 size() const;          // window points
    float dpi() const;
    bool fullscreen() const { return _fullscreen; }
    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    // `rgba` holds width × height pixels, 8 bits a channel, bottom row first (as textures keep them).
    void SetIcon(int width, int height, const std::vector<uint8_t>& rgba);
    void SwapBuffers();
    // Makes this window's context current on the calling thread.
    void MakeCurrent();
    // Shows or hides the mouse pointer over the game; nothing happens without a display.
    static void SetCursorVisible(bool visible);

private:
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> _handles;
    bool _fullscreen = false;
};
