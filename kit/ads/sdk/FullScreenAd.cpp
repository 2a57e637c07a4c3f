/*
 * Loads a full-screen ad, shows it once per load, and reports what happens to it. StartLoad
 * schedules the fill decision, whose answer moves the state to Loaded or Failed; Show accepts only
 * Loaded and opens an overlay. The overlay reports on the main thread through VideoWatched and
 * OverlayClosed, which schedule the matching handlers on the network's thread. State, creative and
 * handlers are shared by both threads under the mutex, which is released before any handler is
 * called.
 */
#include "kit/ads/sdk/FullScreenAd.h"

#include "engine/core/Debug.h"
#include "kit/ads/sdk/AdNetwork.h"
#include "kit/ads/sdk/AdOverlay.h"

namespace AdNetworkSdk {

namespace {
constexpr const char* kDomain = "house.adnetwork";
}

std::shared_ptr<FullScreenAd> FullScreenAd::Create(AdFormat format, std::string unitId) {
    return std::make_shared<FullScreenAd>(format, std::move(unitId));
}

void FullScreenAd::Load(AdFormat format, std::string unitId, LoadCallback callback) {
    Create(format, std::move(unitId))->StartLoad(std::move(callback));
}

void FullScreenAd::SetHandlers(Handlers handlers) {
    std::lock_guard lock(_mutex);
    _handlers = std::move(handlers);
}

template <class Member, class... Args>
void FullScreenAd::Fire(Member Handlers::*handler, const Args&... args) {
    Member call;
    {
        std::lock_guard lock(_mutex);
        if (_destroyed) return;
        // The copy lets the handler run without the lock, so it can call back into this ad, for
        // instance to load or destroy it.
        call = _handlers.*handler;
    }
    if (call) call(args...);
}

void FullScreenAd::LoadAd() { StartLoad({}); }

void FullScreenAd::StartLoad(LoadCallback callback) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) {
        Debug::LogError("Ad network: load of " + _unitId + " asked before the network started; nothing is loaded");
        return;
    }
    uint64_t request;
    {
        std::lock_guard lock(_mutex);
        _state = State::Loading;
        // Numbers this load so that its answer can be recognised. If load 2 starts before load 1
        // answers, job 1 finds the counter at 2 and returns without touching the state or calling
        // its callback.
        request = ++_loadRequest;
    }
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // A load with a callback has nobody else holding the ad until it answers.
    std::shared_ptr<FullScreenAd> keep = callback ? shared_from_this() : nullptr;
    network->Schedule(network->settings().LoadDelaySeconds, [weak, keep, request, callback, network] {
        auto self = weak.lock();
        if (!self) return;
        const AdNetwork::Fill fill = network->DecideFill(self->_format, self->_unitId);
        {
            std::lock_guard lock(self->_mutex);
            if (self->_destroyed || request != self->_loadRequest) return;
            self->_state = fill.error ? State::Failed : State::Loaded;
            self->_creative = fill.creative;
        }
        // Runs before the handlers, so those the callback sets on the ad still receive onLoaded.
        // On failure it gets a null ad along with the error.
        if (callback) callback(fill.error ? nullptr : self, fill.error);
        if (fill.error) self->Fire(&Handlers::onFailedToLoad, *fill.error);
        else self->Fire(&Handlers::onLoaded);
    });
}

bool FullScreenAd::IsLoaded() const {
    std::lock_guard lock(_mutex);
    return (_state == State::Loaded || _state == State::Shown) && !_destroyed;
}

void FullScreenAd::Show(std::function<void(const Reward&)> rewardCallback) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    int creative;
    std::optional<AdError> refused;
    {
        std::lock_guard lock(_mutex);
        if (_destroyed) return;
        if (_state == State::Shown) refused = AdError{AdReused, kDomain, "The ad has already been shown.", {}, {}};
        else if (_state != State::Loaded) refused = AdError{AdNotReady, kDomain, "The ad is not ready to be shown.", {}, {}};
        else {
            // Claimed under the lock, so a further Show is refused as reused until a new load
            // resets the state.
            _state = State::Shown;
            _rewardCallback = std::move(rewardCallback);
        }
        creative = _creative;
    }
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    if (refused) {
        network->Schedule(0.0, [weak, error = *refused] {
            if (auto self = weak.lock()) self->Fire(&Handlers::onFailedToShow, error);
        });
        return;
    }
    AdOverlay::Script script = AdOverlay::ScriptFor(_format, network->settings());
    std::shared_ptr<FullScreenAd> self = shared_from_this();  // the overlay keeps the ad it shows
    // These strong references keep the ad alive while the overlay is up, even if the caller has
    // let go of it.
    script.onWatched = [self] { self->VideoWatched(); };
    script.onClosed = [self] { self->OverlayClosed(); };
    AdOverlay::Open(network->CreativeAt(creative), std::move(script));
    const AdValue value{3, network->settings().PaidValueMicros.count(_format) ? network->settings().PaidValueMicros.at(_format) : 0,
                        network->settings().CurrencyCode};
    // One job fires all three, which keeps them in this order. It starts after Open, so the
    // overlay already exists when onOpening runs.
    network->Schedule(0.0, [weak, value] {
        auto self = weak.lock();
        if (!self) return;
        self->Fire(&Handlers::onOpening);
        self->Fire(&Handlers::onImpression);
        self->Fire(&Handlers::onPaid, value);
    });
}

void FullScreenAd::OverlayClosed() {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // Holds the ad weakly, and the overlay is about to drop its own reference, so a caller must
    // keep the ad to be sure of hearing onClosed.
    network->Schedule(0.0, [weak] {
        if (auto self = weak.lock()) self->Fire(&Handlers::onClosed);
    });
}

void FullScreenAd::VideoWatched() {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    const Reward reward{network->settings().RewardType, network->settings().RewardAmount};
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // The delay is independent of closing: with 2 seconds set and the player closing 1 second
    // after the video ends, onClosed comes before onReward.
    network->Schedule(network->settings().RewardReportDelaySeconds, [weak, reward] {
        auto self = weak.lock();
        if (!self) return;
        std::function<void(const Reward&)> extra;
        {
            std::lock_guard lock(self->_mutex);
            if (self->_destroyed) return;
            extra = self->_rewardCallback;
        }
        if (extra) extra(reward);
        self->Fire(&Handlers::onReward, reward);
    });
}

// Does not take down an open overlay: it stays until the player closes it, and its later reports
// end at the destroyed flag.
void FullScreenAd::Destroy() {
    std::lock_guard lock(_mutex);
    _destroyed = true;
    _handlers = {};
    _rewardCallback = {};
}

}  // namespace AdNetworkSdk
