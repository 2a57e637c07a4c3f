/*
 * Builds small folder trees under a temporary root and checks which assets folder is derived from
 * the executable's folder. A folder beside the executable wins, then share/meltpaint one level up;
 * with neither, the path beside it is returned though nothing is there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"

namespace {

namespace fs = std::filesystem;

TEST(ApplicationTest, AssetsAreBesideABuildOrUnderTheInstallPrefix) {
    struct Case {
        const char* name;
        const char* bin;                   // the executable's folder
        std::vector<const char*> folders;  // made under a fresh root
        const char* expected;              // relative to the root
    };
    const std::vector<Case> cases = {
        {"build: assets beside the binary", "build/bin", {"build/bin/assets"}, "build/bin/assets"},
        {"install: share/meltpaint beside bin", "usr/bin", {"usr/bin", "usr/share/meltpaint"}, "usr/share/meltpaint"},
        {"a build inside a prefix keeps its own", "usr/bin", {"usr/bin/assets", "usr/share/meltpaint"}, "usr/bin/assets"},
        // An installed game must not read whatever checkout lies around it.
        {"nothing found: a source tree above is ignored", "build/bin", {"build/bin", "assets"}, "build/bin/assets"},
    };
    const fs::path root = fs::temp_directory_path() / ("meltpaint-assets-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders left from the previous case would change the lookup, so each case starts empty.
        fs::remove_all(root);
        for (const char* folder : c.folders) fs::create_directories(root / folder);
        // Paths compare by spelling, so a result with .. in it would not match.
        EXPECT_EQ(Application::DefaultAssetsPath(root / c.bin), root / c.expected);
    }
    fs::remove_all(root);
}

}  // namespace
