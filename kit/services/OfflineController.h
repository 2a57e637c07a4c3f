#pragma once

#include "engine/core/Component.h"

namespace TremoGameKit::Offline {

// On the offline popup's root canvas: lifts it above every canvas of the loaded scenes, now and
// after each scene load (a new scene's screens must not cover it).
class OfflineController final : public Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void RaiseAboveEverything();

    uint32_t _sceneLoadedListener = 0;
};

}  // namespace TremoGameKit::Offline
