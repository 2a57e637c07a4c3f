#pragma once

#include "engine/render/Screen.h"
#include "tests/engine/core/EngineFixture.h"

// The engine fixture on the default screen.
class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::SetSize(540, 960); }
};
