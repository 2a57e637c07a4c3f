#pragma once

#include <filesystem>
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Facts about the running program.
class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // `--data-dir` when given, else $XDG_DATA_HOME/meltpaint, else ~/.local/share/meltpaint.
    static std::filesystem::path DefaultPersistentDataPath();

    static const std::filesystem::path& assetsPath();
    static void SetAssetsPath(std::filesystem::path path);
    // Where the assets are when `--assets` is not given: `assets/` beside the executable (a build),
    // else the installed data folder beside its `bin/` (`<prefix>/share/meltpaint`). A source tree
    // is never searched: an installed game must not pick up whatever checkout lies around it.
    static std::filesystem::path DefaultAssetsPath(const std::filesystem::path& executableDir);
    // The folder of the running executable.
    static std::filesystem::path ExecutableDir();

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The player's cap over the target (0: none); the frame is paced to the lower of the two.
    static int frameRateCeiling();
    static void SetFrameRateCeiling(int fps);
    // What the frame is paced to; 0 or less leaves the pace to the display.
    static int effectiveFrameRate();

    static bool isHeadless();
    static void SetHeadless(bool headless);

    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static std::string version() { return "1.0.0"; }

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};
