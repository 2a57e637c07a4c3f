/*
 * Keeps the program-wide settings in one function-local static that the static methods read and
 * write, and works out default folders from the environment and the executable's place. The data
 * path is filled in on first read unless it was set before, while the assets path starts as plain
 * "assets" until SetAssetsPath is called. Only the quit flag is atomic; the other settings have no
 * lock, so changing them while another thread reads them is a data race.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/Debug.h"

#ifndef MELTPAINT_INSTALLED_ASSETS
// Joined to the executable's folder in DefaultAssetsPath, so a relative value moves with the
// install; an absolute one replaces that folder, as path's operator/ does.
#define MELTPAINT_INSTALLED_ASSETS "../share/meltpaint"
#endif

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
    // A variable that is set but blank counts as unset, otherwise the result would be a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "meltpaint";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "meltpaint";
    return std::filesystem::current_path() / "meltpaint-data";
}

std::filesystem::path Application::DefaultAssetsPath(const std::filesystem::path& executableDir) {
    const std::filesystem::path beside = executableDir / "assets";
    // Normalising folds the ".." by text alone, without touching the disk: with the default value,
    // /opt/game/bin gives /opt/game/share/meltpaint.
    const std::filesystem::path installed = (executableDir / MELTPAINT_INSTALLED_ASSETS).lexically_normal();
    // The error_code overloads make an unreadable folder count as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    if (std::filesystem::is_directory(installed, ec)) return installed;
    Debug::LogError("No assets folder: neither " + beside.string() + " nor " + installed.string() +
                    " exists; pass --assets DIR");
    // The path is returned even though it does not exist, so callers get a usable name but no
    // promise that files are there.
    return beside;
}

std::filesystem::path Application::ExecutableDir() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

const std::filesystem::path& Application::persistentDataPath() {
    AppState& state = State();
    // Cached after the first read, so later changes to the environment go unnoticed; setting an
    // empty path makes the next read work out the default again.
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
    // With a ceiling of 30, a target of 60 gives 30 and so does a target of -1, since an unset
    // target must not win the min; a target of 20 stays 20.
    return target > 0 ? std::min(target, ceiling) : ceiling;
}
bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }
void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }
