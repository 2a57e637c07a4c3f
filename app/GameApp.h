#pragma once

#include <chrono>

#include "app/CommandLine.h"
#include "engine/core/FrameStats.h"

class Engine;
class RenderSystem;

// The game program: sets up the run-wide services from the command line, then runs frames until
// the window closes, the frame budget ends, or a screenshot is written.
class GameApp {
public:
    explicit GameApp(CommandLine options) : _options(std::move(options)) {}
    // Another game holds the data folder.
    static constexpr int kExitAlreadyRunning = 3;

    int Run(const char* argv0);

private:
    void ConfigurePaths();
    void OpenReport();
    RenderSystem& InstallSystems(Engine& engine);
    void InstallAds();
    void StartServices(bool headless);
    void CloseReport();
    void PaceFrame(RenderSystem& render);
    void ReportProfile(const Engine& engine);

    CommandLine _options;
    std::chrono::steady_clock::time_point _nextFrame{};
    int _reportListener = -1;
    FrameStats _frameStats;
};
