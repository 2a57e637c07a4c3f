#pragma once

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

// A running engine with a fixed 0.02 s frame and one empty scene to put objects in.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : engine(EngineConfig{.fixedFrameTime = 0.02f}) {
        Debug::SetConsoleEnabled(false);
        engine.scenes().Register("A", [](Scene&) {});
        engine.scenes().LoadNow(0);
    }
    ~TweenTest() override {
        Time::SetTimeScale(1.0f);
        Debug::SetConsoleEnabled(true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    Engine engine;
};
