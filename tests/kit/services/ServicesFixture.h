/*
 * Gives each test its own engine, a private data folder and service state reset to a known start,
 * and puts the connection, the analytics kit and the console back afterwards. Build loads a scene
 * from a callback, Frames steps the engine, and Journal reads back what the analytics journal has
 * written to disk.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "kit/services/AnalyticsJournal.h"
#include "kit/services/AnalyticsKit.h"
#include "kit/services/GameAnalytics.h"

// An engine with a fixed 0.02 s frame, a fresh data folder with its analytics journal, and the
// services' stand-ins as a new run finds them.
class ServicesTest : public ::testing::Test {
protected:
    // The process id and test name keep the folders of parallel runs apart, and removing the
    // folder first clears what an interrupted run may have left. The resets come before the
    // journal is installed, so it starts with an empty folder.
    ServicesTest()
        : dir(std::filesystem::temp_directory_path() /
              ("meltpaint-services-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          engine(EngineConfig{.fixedFrameTime = 0.02f}) {
        Debug::SetConsoleEnabled(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir);
        TremoGameKit::Analytics::AnalyticsKit::Reset();
        TremoGameKit::Analytics::GameAnalytics::Reset();
        TremoGameKit::Analytics::AnalyticsKit::DebugLogEnabled = false;
        Reachability::Force(true);
        journal = &TremoGameKit::Analytics::AnalyticsJournal::Install(engine, dir);
    }
    ~ServicesTest() override {
        Reachability::Force(true);
        TremoGameKit::Analytics::AnalyticsKit::Reset();
        Debug::SetConsoleEnabled(true);
        std::error_code ec;
        // The error_code overload reports a failure through ec; an exception leaving a destructor
        // would end the process.
        std::filesystem::remove_all(dir, ec);
    }

    void Build(std::function<void(Scene&)> build) {
        // The count taken before registering numbers the scenes: Scene0, then Scene1.
        const int index = engine.scenes().Register("Scene" + std::to_string(engine.scenes().sceneCountInBuildSettings()),
                                                   std::move(build));
        engine.scenes().LoadNow(index);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }
    // The journal's lines so far.
    std::vector<nlohmann::json> Journal() {
        // Flushed first so that buffered lines are in the file. Each call reads the file from its
        // start, and a line that is not valid JSON makes parse throw.
        journal->Flush();
        std::vector<nlohmann::json> lines;
        std::ifstream in(journal->file());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::vector<std::string> BackendNames() {
        std::vector<std::string> names;
        // Indexing a const json with an absent key is undefined, so each journal line needs a
        // service and each backend line a name.
        for (const auto& line : Journal())
            if (line["service"] == "backend") names.push_back(line["name"]);
        return names;
    }

    std::filesystem::path dir;
    Engine engine;
    TremoGameKit::Analytics::AnalyticsJournal* journal = nullptr;
};
