#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Debug.h"

namespace {

namespace fs = std::filesystem;

// The draw-call figures of a drawn run of the melting scene, null when nothing was drawn.
nlohmann::json DrawCallsOfRun(const std::string& name, std::vector<std::string> extra, const char* frames) {
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-draws-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.jsonl";
    std::vector<std::string> args = {"meltpaint", "--frames", frames, "--fixed-dt", "0.0166667", "--data-dir",
                                     dir.string(), "--report", report.string(), "--assets", MELTPAINT_SOURCE_DIR "/assets"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    if (options.Parse(static_cast<int>(argv.size()), argv.data())) return {};
    if (GameApp(options).Run(argv[0]) != 0) return {};
    nlohmann::json drawCalls;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);)
        if (auto entry = nlohmann::json::parse(line); entry["kind"] == "profile") drawCalls = entry["draw_calls"];
    fs::remove_all(dir);
    return drawCalls;
}

// Sprites and icons share atlas pages and like batches next in line share a call, so what is on
// screen (the menu's cards and buttons, the arm, drops and converter in play) stays within a few calls.
TEST(DrawCallBudgetTest, TheMeltingSceneDrawsInEightCallsOrFewerInTheMenuAndInPlay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run";
    Debug::SetConsoleEnabled(false);
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* frames;
    };
    for (const Case& c : {Case{"menu", {}, "40"}, Case{"play", {"--autoplay"}, "300"}}) {
        const nlohmann::json drawCalls = DrawCallsOfRun(c.name, c.extra, c.frames);
        ASSERT_FALSE(drawCalls.is_null()) << c.name;
        if (drawCalls["max"].get<double>() == 0.0) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
        EXPECT_LE(drawCalls["max"].get<double>(), 8.0) << c.name;
    }
    Debug::SetConsoleEnabled(true);
}

}  // namespace
