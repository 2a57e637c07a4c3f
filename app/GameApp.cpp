#include "app/GameApp.h"

#include <filesystem>
#include <thread>

#include "app/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

void GameApp::ConfigurePaths(const char* argv0) {
    Application::SetPersistentDataPath(_options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                                : std::filesystem::path(_options.dataDir));
    std::filesystem::path assets = _options.assetsDir;
    if (assets.empty()) {
        assets = ExecutableDir(argv0) / "assets";
        std::error_code ec;
        if (!std::filesystem::is_directory(assets, ec)) assets = ExecutableDir(argv0) / ".." / ".." / "assets";
    }
    Application::SetAssetsPath(std::filesystem::weakly_canonical(assets));
}

void GameApp::OpenReport() {
    if (_options.report.empty()) return;
    if (!Report::Open(_options.report)) {
        Debug::LogError("cannot write the report to " + _options.report + "; running without it");
        return;
    }
    Debug::AddListener([](LogLevel level, const std::string& message) {
        Report::Write("log", {{"level", LogLevelName(level)}, {"message", message}});
    });
}

int GameApp::Run(const char* argv0) {
    ConfigurePaths(argv0);
    OpenReport();
    Application::SetDevelopmentBuild(_options.dev);
    Application::SetHeadless(_options.headless);
    if (_options.seed) Random::InitState(*_options.seed);
    PlayerPrefs::Open(Application::persistentDataPath());

    Engine engine({.fixedFrameTime = _options.fixedDt});
    RegisterScenes(engine.scenes(), _options.scene.empty() ? "GameScene" : _options.scene);
    engine.scenes().LoadNow(0);

    for (long frame = 0; !Application::quitRequested(); ++frame) {
        if (_options.frames && frame >= *_options.frames) break;
        engine.RunFrame();
    }
    engine.NotifyApplicationQuit();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    Report::Close();
    return 0;
}
