#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/Window.h"

class Engine;
class RenderSystem;

// How a run installs the game's systems: the game itself, or a test or bench that plays its
// scenes.
struct GameSystemsOptions {
    bool headless = true;
    WindowOptions window;
    bool followsFocus = true;  // a window run pauses when the window loses focus
    bool audio = false;        // the device's sound; headless, a silent one
    std::optional<std::filesystem::path> analyticsFolder;  // where the analytics journal writes, if it runs
    std::function<void(Engine&)> more;  // a test's own systems (a listening audio device), at audio's place
};

// The engine systems the game runs on, installed once at start-up in frame order: the window's
// event pump (window runs), input, UI, virtual cameras, audio, the analytics journal, tweens, and
// the renderer last, which draws the UI over the world. Returns the renderer.
RenderSystem& InstallGameSystems(Engine& engine, const GameSystemsOptions& options);
