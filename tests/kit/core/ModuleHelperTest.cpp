/*
 * Checks the table of kit modules, the search for installed ones and the settings asset that holds
 * the kit's version. The file tests point the application's assets path at a scratch folder and
 * create folders or JSON there. Settings are cached after the first read, so they have to be
 * unloaded whenever the path or the file changes. Bad input is expected to give an empty string or
 * the default version, not an exception.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "kit/core/ModuleHelper.h"
#include "kit/core/TremoGameKitSettings.h"

using namespace TremoGameKit;

namespace {

namespace fs = std::filesystem;

// A scratch assets folder for each test; the real one is put back afterwards.
class KitAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        previous = Application::assetsPath();
        dir = fs::temp_directory_path() / ("kit-assets-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::SetAssetsPath(dir);
        // Drops settings cached by an earlier test, so the next Instance call reads from the
        // scratch folder.
        TremoGameKitSettings::Unload();
    }
    // Settings are unloaded here too, so values from the scratch folder do not outlive the test.
    void TearDown() override {
        TremoGameKitSettings::Unload();
        Application::SetAssetsPath(previous);
        fs::remove_all(dir);
        Debug::SetConsoleEnabled(true);
    }
    // The resource name may include folders, so the parent is created first. The stream is a
    // temporary that closes at the end of its statement, which puts the text on disk before anyone
    // reads it.
    void WriteSettings(const std::string& json) {
        const fs::path file = dir / (std::string(TremoGameKitSettings::kResourceName) + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    fs::path previous;
    fs::path dir;
};

// The display name and the folder are separate data: the three modules under Firebase, for
// example, are nested in the folder of Firebase Analytics. A new module needs a row here.
TEST(ModuleHelperTest, NamesAndPaths) {
    struct Case {
        Module module;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {Module::Core, "Core", "Assets/TremoGameKit/Core"},
        {Module::AppTrackingTrasparency, "App Tracking Transparency", "Assets/TremoGameKit/AppTrackingTransparency"},
        {Module::Ads, "Ads", "Assets/TremoGameKit/Ads"},
        {Module::FirebaseAnalytics, "Firebase Analytics", "Assets/TremoGameKit/Firebase"},
        {Module::FacebookAnalytics, "Facebook Analytics", "Assets/TremoGameKit/Facebook"},
        {Module::RemoteConfig, "Remote Config", "Assets/TremoGameKit/Firebase/RemoteConfig"},
        {Module::Messaging, "Messaging", "Assets/TremoGameKit/Firebase/Messaging"},
        {Module::Crashlytics, "Crashlytics", "Assets/TremoGameKit/Firebase/Crashlytics"},
        {Module::Rating, "Rating", "Assets/TremoGameKit/Rating"},
        {Module::Offline, "Offline", "Assets/TremoGameKit/Offline"},
        {Module::UI, "UI", "Assets/TremoGameKit/UI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleHelper::GetName(c.module), c.name);
        EXPECT_EQ(ModuleHelper::GetPath(c.module), c.path);
    }
}

// The values -1 and 11 lie just outside the eleven modules of the table above.
TEST(ModuleHelperTest, OutOfRangeLogsAndGivesEmpty) {
    LogCapture capture;
    for (int bad : {-1, 11}) {
        EXPECT_EQ(ModuleHelper::GetName(static_cast<Module>(bad)), "");
        EXPECT_EQ(ModuleHelper::GetPath(static_cast<Module>(bad)), "");
    }
    // Two bad values with two lookups each make four messages.
    EXPECT_EQ(capture.Count("Handled module case!"), 4);
    EXPECT_EQ(capture.lines().front().level, LogLevel::Error);
}

class InstalledModulesTest : public KitAssetsTest {};

// Installed means that the module's path is an existing directory. The scratch folder stands for
// Assets, so the paths are created below it without that prefix.
TEST_F(InstalledModulesTest, ListsTheModulesWhoseFolderExists) {
    EXPECT_TRUE(ModuleHelper::GetInstalledModules().empty());
    fs::create_directories(dir / "TremoGameKit/Ads");
    fs::create_directories(dir / "TremoGameKit/Core");
    std::ofstream(dir / "TremoGameKit/Rating");  // a file, not a folder
    // Ads was created before Core but comes after it: the result follows the order of the modules,
    // not that of the disk.
    EXPECT_EQ(ModuleHelper::GetInstalledModules(), (std::vector<Module>{Module::Core, Module::Ads}));
    // This also creates the parent folder Firebase, which is the path of Firebase Analytics, so
    // two modules appear from one call.
    fs::create_directories(dir / "TremoGameKit/Firebase/Messaging");
    EXPECT_EQ(ModuleHelper::GetInstalledModules(),
              (std::vector<Module>{Module::Core, Module::Ads, Module::FirebaseAnalytics, Module::Messaging}));
}

class TremoGameKitSettingsTest : public KitAssetsTest {};

// Blank text, a missing key, a number in place of a string and unreadable JSON all lead to the
// same default.
TEST_F(TremoGameKitSettingsTest, VersionReadsBackOrIsUnknown) {
    struct Case {
        const char* json;
        const char* version;
    };
    const Case cases[] = {
        {R"({"version": "1.4.2"})", "1.4.2"},
        {R"({"version": "   "})", "unknown"},
        {R"({"version": ""})", "unknown"},
        {R"({})", "unknown"},
        {R"({"version": 3})", "unknown"},
        {R"(not json)", "unknown"},
    };
    for (const Case& c : cases) {
        WriteSettings(c.json);
        // Without this, Instance would keep the version read for the previous case.
        TremoGameKitSettings::Unload();
        EXPECT_EQ(TremoGameKitSettings::Instance().Version(), c.version) << c.json;
    }
    EXPECT_STREQ(TremoGameKitSettings::DefaultVersion, "unknown");
}

// Without a settings file the first read logs a message and still returns a usable object. Later
// calls return that same object, so a version set through one is seen by the next.
TEST_F(TremoGameKitSettingsTest, MissingAssetIsEmptyAndSetVersionIsShared) {
    LogCapture capture;
    EXPECT_EQ(TremoGameKitSettings::Instance().Version(), "unknown");
    EXPECT_TRUE(capture.ContainsSubstring("TremoGameKitSettings not found"));
    TremoGameKitSettings::Instance().SetVersion("2.0.0");
    EXPECT_EQ(TremoGameKitSettings::Instance().Version(), "2.0.0");
    // A version made of white space counts as not set, just as it does when read from the file.
    TremoGameKitSettings::Instance().SetVersion("\t\n ");
    EXPECT_EQ(TremoGameKitSettings::Instance().Version(), "unknown");
}

}  // namespace
