#include "app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/GameSystems.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "kit/ads/AdsKit.h"
#include "kit/services/AnalyticsKit.h"
#include "kit/services/GameAnalytics.h"

void GameApp::ConfigurePaths() {
    Application::SetPersistentDataPath(_options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                                : std::filesystem::path(_options.dataDir));
    const std::filesystem::path assets = _options.assetsDir.empty()
                                             ? Application::DefaultAssetsPath(Application::ExecutableDir())
                                             : std::filesystem::path(_options.assetsDir);
    Application::SetAssetsPath(std::filesystem::weakly_canonical(assets));
}

void GameApp::OpenReport() {
    if (_options.report.empty()) return;
    if (!Report::Open(_options.report)) {
        Debug::LogError("cannot write the report to " + _options.report + "; running without it");
        return;
    }
    _reportListener = Debug::AddListener([](LogLevel level, const std::string& message) {
        Report::Write("log", {{"level", LogLevelName(level)}, {"message", message}});
    });
}

int GameApp::Run(const char* /*argv0*/) {
    ConfigurePaths();
    OpenReport();
    if (std::error_code ec; !std::filesystem::is_directory(Application::assetsPath(), ec))
        Debug::LogError("the assets folder " + Application::assetsPath().string() +
                        " does not exist; settings come from the shipped copies and pictures are missing");
    Application::SetDevelopmentBuild(_options.dev);
    Application::SetHeadless(_options.headless);
    Random::SetRunSeed(_options.seed);
    if (_options.seed) Random::InitState(*_options.seed);
    DataFolderLock folderLock(Application::persistentDataPath());
    if (!folderLock.held()) {
        Debug::LogError("Meltpaint is already running with this data folder (" +
                        Application::persistentDataPath().string() + "); close it first or pass another --data-dir");
        CloseReport();
        return kExitAlreadyRunning;
    }
    PlayerPrefs::Open(Application::persistentDataPath());
    QuitSignals::Install();

    Engine engine({.fixedFrameTime = _options.fixedDt});
    RenderSystem& render = InstallSystems(engine);
    StartServices(render.headless());
    RegisterScenes(engine.scenes(), _options.scene.empty() ? "GameScene" : _options.scene);
    engine.scenes().LoadNow(0);
    InstallAds();
    if (_options.autoplay)
        InstallAutoplay(*engine.scenes().activeScene(),
                        {.newcomer = _options.autoplayStyle == "newcomer", .seed = _options.seed.value_or(0u)});

    int exitCode = 0;
    for (long frame = 1; !Application::quitRequested(); ++frame) {
        if (_options.frames && frame > *_options.frames) break;
        engine.RunFrame();
        _frameStats.Add(frame, engine.profile(), render.stats().drawCalls);
        if (!_options.screenshot.empty() && frame == _options.screenshotFrame) {
            exitCode = render.Screenshot(_options.screenshot) ? 0 : 1;
            break;
        }
        PaceFrame(render);
    }
    // The one way out, whatever ended the loop: the quit hooks, then every store's flush.
    engine.NotifyApplicationQuit();
    AdNetworkSdk::MobileAds::Shutdown();
    Reachability::Force(true);
    QuitSignals::Uninstall();
    Application::ResetQuit();
    ReportProfile(engine);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    CloseReport();
    return exitCode;
}

// Every engine system, once, in the order each phase of the frame calls them: the window's events
// are read first, input from them next, then the UI routes the presses; the virtual cameras, the
// sound and the analytics journal have no phase; tweens run with the routines; the renderer draws
// last, the UI over the world. Nothing else installs a system.
RenderSystem& GameApp::InstallSystems(Engine& engine) {
    GameSystemsOptions options;
    options.headless = _options.headless;
    options.window.icon = "app/icon_128";
    if (int w = 0, h = 0; std::sscanf(_options.windowSize.c_str(), "%dx%d", &w, &h) == 2)
        options.window.width = w, options.window.height = h;
    // A bot or a screenshot run plays on whatever the desktop does with the window.
    options.followsFocus = !_options.autoplay && _options.screenshot.empty();
    options.audio = true;
    options.analyticsFolder = Application::persistentDataPath();
    return InstallGameSystems(engine, options);
}

// The ads kit lives for the whole run, beside the boot scene's services. Its network counts
// frames under a forced frame time and draws fills from the run's seed.
void GameApp::InstallAds() {
    AdNetworkSdk::MobileAds::Configure(
        {.offline = _options.offline, .frameSeconds = _options.fixedDt, .seed = _options.seed.value_or(1u)});
    GameObject::Create("AdsKit")->AddComponent<TremoGameKit::Ads::AdsKit>();
}

// The outside services' stand-ins start fresh each run: a test may run the game twice.
void GameApp::StartServices(bool headless) {
    TremoGameKit::Analytics::AnalyticsKit::Reset();
    TremoGameKit::Analytics::GameAnalytics::Reset();
    // Only a window run asks the desktop: no test or headless result may depend on the network.
    if (_options.offline) Reachability::Force(false);
    else if (headless) Reachability::Force(true);
    else Reachability::Watch();
}

void GameApp::CloseReport() {
    // A second run in the same process (tests) must not log every line twice.
    if (_reportListener >= 0) Debug::RemoveListener(_reportListener);
    _reportListener = -1;
    Report::Close();
}

// A window paces itself (vsync, else the target frame rate); a headless run goes flat out.
void GameApp::PaceFrame(RenderSystem& render) {
    if (render.headless() || _options.fixedDt) return;
    const int fps = Application::effectiveFrameRate() > 0 ? Application::effectiveFrameRate() : 60;
    const auto frame = std::chrono::microseconds(1000000 / fps);
    const auto now = std::chrono::steady_clock::now();
    if (_nextFrame > now) std::this_thread::sleep_until(_nextFrame);
    _nextFrame = std::max(now, _nextFrame) + frame;
}

void GameApp::ReportProfile(const Engine& engine) {
    nlohmann::json phases;
    for (int phase = 0; phase < FrameProfile::Count; ++phase)
        phases[FrameProfile::Name(phase)] = engine.profile().ms[phase];
    nlohmann::json profile = _frameStats.Summary();
    profile["last_frame_ms"] = phases;
    Report::Write("profile", profile);
}
