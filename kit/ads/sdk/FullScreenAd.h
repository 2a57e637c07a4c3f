#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "kit/ads/sdk/AdTypes.h"

namespace AdNetworkSdk {

// One full-screen ad of the local network (interstitial, rewarded, rewarded interstitial or app
// open). Every handler runs on the network's thread. Loading and showing are asked on the main
// thread; a shown ad is an overlay above everything until the player closes it.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    struct Handlers {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
        std::function<void()> onOpening;  // the overlay is up
        std::function<void()> onImpression;
        std::function<void(const AdValue&)> onPaid;
        std::function<void(const AdError&)> onFailedToShow;
        std::function<void()> onClosed;
        std::function<void(const Reward&)> onReward;  // rewarded kinds, once the video was watched
    };
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    static std::shared_ptr<FullScreenAd> Create(AdFormat format, std::string unitId);
    // Loads and calls back with the loaded ad or the error (the other handlers come later).
    static void Load(AdFormat format, std::string unitId, LoadCallback callback);

    void SetHandlers(Handlers handlers);
    void LoadAd();
    // Stays true while the ad shows; a second show of one ad fails with `AdReused`.
    bool IsLoaded() const;
    // `rewardCallback` acts as an extra reward handler for this show.
    void Show(std::function<void(const Reward&)> rewardCallback = {});
    // No handler runs after this.
    void Destroy();

    AdFormat format() const { return _format; }
    const std::string& unitId() const { return _unitId; }

    // The overlay's reports, on the main thread.
    void OverlayClosed();
    void VideoWatched();

    FullScreenAd(AdFormat format, std::string unitId) : _format(format), _unitId(std::move(unitId)) {}

private:
    enum class State { New, Loading, Loaded, Failed, Shown };

    void StartLoad(LoadCallback callback);
    template <class Member, class... Args>
    void Fire(Member Handlers::*handler, const Args&... args);

    const AdFormat _format;
    const std::string _unitId;
    mutable std::mutex _mutex;
    Handlers _handlers;
    std::function<void(const Reward&)> _rewardCallback;
    State _state = State::New;
    int _creative = -1;
    uint64_t _loadRequest = 0;  // a newer load outdates the answer of an older one
    bool _destroyed = false;
};

}  // namespace AdNetworkSdk
