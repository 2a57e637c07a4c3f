/*
 * Answers what a module is called, where it lives and whether its folder is present, all from one
 * table indexed by the enum's numeric value. The lookups check the range first; the scan walks the
 * table itself.
 */
#include "kit/core/ModuleHelper.h"

#include <filesystem>
#include <iterator>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace TremoGameKit {

namespace {

struct ModuleInfo {
    const char* name;
    const char* folder;
};

// Row order must follow the Module values: RemoteConfig is 5, so its row is at index 5. A
// misplaced row silently shifts names and folders.
constexpr ModuleInfo kModules[] = {
    {"Core", "Core"},
    {"App Tracking Transparency", "AppTrackingTransparency"},
    {"Ads", "Ads"},
    {"Firebase Analytics", "Firebase"},
    {"Facebook Analytics", "Facebook"},
    {"Remote Config", "Firebase/RemoteConfig"},
    {"Messaging", "Firebase/Messaging"},
    {"Crashlytics", "Firebase/Crashlytics"},
    {"Rating", "Rating"},
    {"Offline", "Offline"},
    {"UI", "UI"},
};
constexpr int kModuleCount = static_cast<int>(std::size(kModules));

std::optional<ModuleInfo> InfoOf(Module module) {
    const int index = static_cast<int>(module);
    // Guards against casts from arbitrary integers: with 11 rows, 10 passes, while 11 and -1 log
    // an error and make GetName and GetPath return an empty string.
    if (index < 0 || index >= kModuleCount) {
        Debug::LogError("Handled module case!");
        return std::nullopt;
    }
    return kModules[index];
}

}  // namespace

std::string ModuleHelper::GetName(Module module) {
    auto info = InfoOf(module);
    return info ? info->name : "";
}

std::string ModuleHelper::GetPath(Module module) {
    auto info = InfoOf(module);
    return info ? std::string(kPathPrefix) + info->folder : "";
}

std::vector<Module> ModuleHelper::GetInstalledModules() {
    const std::filesystem::path root = Application::assetsPath() / "TremoGameKit";
    std::vector<Module> installed;
    // Passing an error code keeps is_directory from throwing; a folder that cannot be examined
    // counts as absent.
    std::error_code error;
    for (int index = 0; index < kModuleCount; ++index)
        if (std::filesystem::is_directory(root / kModules[index].folder, error))
            installed.push_back(static_cast<Module>(index));
    return installed;
}

}  // namespace TremoGameKit
