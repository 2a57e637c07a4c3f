#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/ads/sdk/AdNetwork.h"

namespace AdNetworkSdk {

// The network's entry: start-up, the consent flags, and the dispatcher that runs work on the
// main thread during the next frame.
class MobileAds {
public:
    struct AdapterStatus {
        std::string name;
        int state = 0;  // 0 not ready, 1 ready
    };
    using InitializationStatus = std::vector<AdapterStatus>;  // in the network's order

    // How the next Initialize runs the network (--offline, --fixed-dt, --seed).
    static void Configure(AdNetwork::Options options);
    // Starts the network from "settings/AdNetwork" (or `settings` when given); calls back on the
    // network's thread once its adapters have answered. A second call only calls back again.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static void Initialize(AdNetworkSettings settings, std::function<void(const InitializationStatus&)> onComplete);
    // Stops the network's thread; every pending event is dropped.
    static void Shutdown();
    static bool initialized() { return AdNetwork::Current() != nullptr; }

    static void SetConsent(const std::string& partner, bool granted);
    static bool consent(const std::string& partner);

    static void ExecuteInUpdate(std::function<void()> work);
};

}  // namespace AdNetworkSdk
