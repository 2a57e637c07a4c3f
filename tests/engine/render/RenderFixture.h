#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

// An engine with a fixed frame time and one scene built by the test, on the default screen.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() : engine(EngineConfig{.fixedFrameTime = 0.02f}) {
        Debug::SetConsoleEnabled(false);
        Screen::SetSize(540, 960);
    }
    ~RenderTest() override { Debug::SetConsoleEnabled(true); }

    void LoadScene(std::function<void(Scene&)> build) {
        const int index = engine.scenes().Register("Scene" + std::to_string(engine.scenes().sceneCountInBuildSettings()),
                                                   std::move(build));
        engine.scenes().LoadNow(index);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }

    Engine engine;
};
