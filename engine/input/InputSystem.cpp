#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

InputSystem& InputSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<InputSystem>()) return *existing;
    return engine.AddSystem<InputSystem>();
}

// A fresh engine starts with nothing pressed, even when a test ran one before it.
InputSystem::InputSystem() { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::BeginFrame() { Input::ProcessFrame(PlatformEvents::Current()); }
