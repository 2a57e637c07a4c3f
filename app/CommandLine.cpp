/*
 * Turns the program's arguments into the fields of CommandLine. Each option is bound to a field
 * that parsing writes directly, so a switch left out keeps its default or empty optional. Checks
 * run during the parse; a returned exit code tells the caller to stop, and nullopt to carry on.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    CLI::App cli{"Meltpaint: melt pixel pictures into coins, then paint them back with voxels."};
    cli.add_flag("--headless", headless, "No window; nothing is drawn");
    // Zero is allowed: the loop in GameApp::Run then ends before its first frame.
    cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-dt", fixedDt, "Force every frame to last S seconds (deterministic runs)")
        ->check(CLI::PositiveNumber)
        ->check(CLI::Validator(
            [](const std::string& text) {
                // strtod also reads "inf" and "nan", which must not become a frame time.
                const double value = std::strtod(text.c_str(), nullptr);
                return std::isfinite(value) ? std::string() : "must be a finite number of seconds";
            },
            "", "finite"));
    cli.add_option("--seed", seed, "Seed the shared random generator");
    cli.add_option("--data-dir", dataDir, "Folder for the save data (default: $XDG_DATA_HOME/meltpaint)");
    cli.add_option("--assets", assetsDir, "Assets folder (default: next to the executable)");
    cli.add_flag("--dev", dev, "Development build: debug switches and tools");
    cli.add_flag("--offline", offline, "Behave as if the network were down");
    cli.add_option("--scene", scene, "Start in this scene (GameScene, DrawItScene, Showcase, Leaderboard)")
        ->check(CLI::IsMember({"GameScene", "DrawItScene", "Showcase", "Leaderboard"}));
    cli.add_flag("--autoplay", autoplay, "A built-in bot plays");
    cli.add_option("--autoplay-style", autoplayStyle,
                   "How the bot plays: regular (buys perks, steers well) or newcomer (plain drags, no purchases)")
        ->check(CLI::IsMember({"regular", "newcomer"}));
    cli.add_option("--report", report, "Write JSON lines of what happens to FILE");
    cli.add_option("--screenshot", screenshot, "Write the frame given by --screenshot-frame to FILE (PNG) and quit");
    // GameApp::Run counts frames from 1, so a frame 0 would never come up.
    cli.add_option("--screenshot-frame", screenshotFrame, "Frame for --screenshot")->check(CLI::PositiveNumber);
    cli.add_option("--window-size", windowSize, "Open the window at WIDTHxHEIGHT points (default 540x960)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                int w = 0, h = 0;
                // Both numbers must be read: "540x960" yields two, "540" only one and is refused.
                // GameApp::InstallSystems scans the text again with the same pattern, so keep the
                // two alike.
                return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? std::string()
                                                                                      : "must be WIDTHxHEIGHT";
            },
            "WIDTHxHEIGHT", "size"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives here as well, since CLI11 throws it as a ParseError; exit prints the text
        // and gives 0 for help, nonzero for a bad switch.
        return cli.exit(error);
    }
    return std::nullopt;
}
