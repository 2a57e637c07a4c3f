#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

struct AppState {
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath = "assets";
    bool development = false;
    bool headless = false;
    int targetFrameRate = -1;
    int frameRateCeiling = 0;
    std::atomic<bool> quit{false};
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

std::filesystem::path Application::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "meltpaint";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "meltpaint";
    return std::filesystem::current_path() / "meltpaint-data";
}

const std::filesystem::path& Application::persistentDataPath() {
    AppState& state = State();
    if (state.dataPath.empty()) state.dataPath = DefaultPersistentDataPath();
    return state.dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }
const std::filesystem::path& Application::assetsPath() { return State().assetsPath; }
void Application::SetAssetsPath(std::filesystem::path path) { State().assetsPath = std::move(path); }
bool Application::isDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool development) { State().development = development; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::frameRateCeiling() { return State().frameRateCeiling; }
void Application::SetFrameRateCeiling(int fps) { State().frameRateCeiling = fps > 0 ? fps : 0; }
int Application::effectiveFrameRate() {
    const int target = State().targetFrameRate, ceiling = State().frameRateCeiling;
    if (ceiling <= 0) return target;
    return target > 0 ? std::min(target, ceiling) : ceiling;
}
bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }
void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }
