/*
 * Keeps non-owning pointers to virtual cameras and picks the one to show by scanning them on each
 * call.
 */
#include "engine/rig/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/rig/VirtualCamera.h"

VirtualCameraRegistry& VirtualCameraRegistry::Get() {
    return Engine::Get().RequireSystem<VirtualCameraRegistry>("engine.AddSystem<VirtualCameraRegistry>()");
}

VirtualCameraRegistry* VirtualCameraRegistry::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<VirtualCameraRegistry>() : nullptr;
}

// A camera already listed isn't added twice but still gets a fresh, larger order, so adding it
// again makes it the latest.
uint64_t VirtualCameraRegistry::Add(VirtualCamera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
    return ++_counter;
}

void VirtualCameraRegistry::Remove(VirtualCamera* camera) { std::erase(_cameras, camera); }

// With two cameras at priority 10 and orders 3 and 5, order 5 wins; null when no camera is
// eligible.
VirtualCamera* VirtualCameraRegistry::Highest() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _cameras) {
        if (!camera->IsAlive() || !camera->isActiveAndEnabled()) continue;
        if (!best || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    return best;
}
