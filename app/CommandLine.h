#pragma once

#include <optional>
#include <string>

// What the game binary was asked to do; tools and tests rely on these switches.
struct CommandLine {
    bool headless = false;
    std::optional<long> frames;
    std::optional<float> fixedDt;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string assetsDir;
    bool dev = false;
    bool offline = false;
    std::string scene;
    bool autoplay = false;
    std::string autoplayStyle = "regular";  // "regular" or "newcomer"
    std::string report;
    std::string screenshot;
    long screenshotFrame = 60;
    std::string windowSize;  // "WIDTHxHEIGHT" in window points, for the first window

    // Returns an exit code when the program should stop now (--help, a bad switch).
    std::optional<int> Parse(int argc, char** argv);
};
