/*
 * Owns the single ad network of the process and starts and stops it. Configure stores options that
 * the next network created will use, and Initialize creates the network on first use, then reports
 * the adapters after the init delay. Options and consent live beside the network rather than in
 * it, so they outlast a Shutdown. One mutex guards them all.
 */
#include "kit/ads/sdk/MobileAds.h"

#include <memory>
#include <mutex>

#include "engine/core/MainThreadDispatcher.h"

namespace AdNetworkSdk {

namespace {

struct Runtime {
    std::mutex mutex;
    AdNetwork::Options options;
    std::unique_ptr<AdNetwork> network;
    std::map<std::string, bool> consent;
};

Runtime& TheRuntime() {
    static Runtime runtime;
    return runtime;
}

}  // namespace

void MobileAds::Configure(AdNetwork::Options options) {
    std::lock_guard lock(TheRuntime().mutex);
    TheRuntime().options = options;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // A running network keeps its own settings, so the file is read only when there is none; the
    // defaults passed otherwise go unused.
    Initialize(AdNetwork::Current() ? AdNetworkSettings{} : AdNetworkSettings::Load(), std::move(onComplete));
}

void MobileAds::Initialize(AdNetworkSettings settings, std::function<void(const InitializationStatus&)> onComplete) {
    Runtime& runtime = TheRuntime();
    AdNetwork* network;
    {
        std::lock_guard lock(runtime.mutex);
        // Later calls reuse the network and ignore their settings, but still get their completion
        // callback.
        if (!runtime.network) {
            runtime.network = std::make_unique<AdNetwork>(std::move(settings), runtime.options);
            AdNetwork::SetCurrent(runtime.network.get());
        }
        network = runtime.network.get();
    }
    InitializationStatus status;
    for (const auto& adapter : network->settings().Adapters) status.push_back({adapter.Name, adapter.State});
    network->Schedule(network->settings().InitDelaySeconds, [onComplete = std::move(onComplete), status] {
        if (onComplete) onComplete(status);
    });
}

void MobileAds::Shutdown() {
    std::unique_ptr<AdNetwork> network;
    {
        std::lock_guard lock(TheRuntime().mutex);
        network = std::move(TheRuntime().network);
        // Cleared before the network is destroyed, so that calls made meanwhile find no current
        // network.
        AdNetwork::SetCurrent(nullptr);
    }
    network.reset();  // joins the thread outside the lock: a running job may ask for consent
}

void MobileAds::SetConsent(const std::string& partner, bool granted) {
    std::lock_guard lock(TheRuntime().mutex);
    TheRuntime().consent[partner] = granted;
}

// A partner that was never set counts as not granted. Using find avoids adding an entry for it.
bool MobileAds::consent(const std::string& partner) {
    std::lock_guard lock(TheRuntime().mutex);
    auto it = TheRuntime().consent.find(partner);
    return it != TheRuntime().consent.end() && it->second;
}

void MobileAds::ExecuteInUpdate(std::function<void()> work) { MainThreadDispatcher::Enqueue(std::move(work)); }

}  // namespace AdNetworkSdk
