/*
 * Gives tests an engine that advances by the same time each frame, with console logging off until
 * the fixture is destroyed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

// An engine with a fixed 0.02 s frame and one scene built by the test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(EngineConfig{.fixedFrameTime = 0.02f}) { Debug::SetConsoleEnabled(false); }
    ~EngineTest() override { Debug::SetConsoleEnabled(true); }

    void LoadScene(std::function<void(Scene&)> build) {
        // The name takes the number of scenes registered so far, so a second call in one test gets
        // a new name.
        const int index = engine.scenes().Register("Scene" + std::to_string(engine.scenes().sceneCountInBuildSettings()),
                                                   std::move(build));
        engine.scenes().LoadNow(index);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }

    Engine engine;
};
