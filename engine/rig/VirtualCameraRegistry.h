#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

class VirtualCamera;

// The enabled virtual cameras of every loaded scene, kept so the brain never searches the scene.
// Installed at start-up; it has no phase of its own.
class VirtualCameraRegistry final : public EngineSystem {
public:
    // The installed registry; throws, naming the install call, when there is none.
    static VirtualCameraRegistry& Get();
    static VirtualCameraRegistry* Find();

    // Returns the camera's activation order: later enables win priority ties.
    uint64_t Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    const std::vector<VirtualCamera*>& cameras() const { return _cameras; }
    // The enabled camera of highest priority, the latest enabled among equals.
    VirtualCamera* Highest() const;

private:
    std::vector<VirtualCamera*> _cameras;
    uint64_t _counter = 0;
};
