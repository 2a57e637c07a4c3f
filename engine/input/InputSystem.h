#pragma once

#include "engine/core/Engine.h"

// Reads the window's events into `Input` at the start of every frame. Install it after the
// window's event pump so that a frame sees its own events.
class InputSystem final : public EngineSystem {
public:
    // Adds the system to the engine unless it is there already.
    static InputSystem& Install(Engine& engine);

    InputSystem();
    ~InputSystem() override;
    void BeginFrame() override;
};
