#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "kit/ads/sdk/AdTypes.h"

namespace AdNetworkSdk {

class BannerStrip;

// One banner of the local network: a strip drawn at its position once loaded. Handlers run on
// the network's thread; the other calls belong to the main thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    struct Handlers {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
        std::function<void()> onOpening;  // the player tapped it
        std::function<void()> onClosed;   // and came back
        std::function<void(const AdValue&)> onPaid;
    };

    static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);
    BannerView(std::string unitId, AdSize size, AdPosition position)
        : _unitId(std::move(unitId)), _size(size), _position(position) {}
    // Its last owner may let go on any thread, so the strip goes only with Destroy().

    void SetHandlers(Handlers handlers);
    void LoadAd();
    void Hide();
    void Show();
    void Destroy();

    const AdSize& size() const { return _size; }
    AdPosition position() const { return _position; }
    // On screen now (loaded, not hidden, not destroyed).
    bool visible() const;
    // The player's tap on the strip.
    void Tapped();

private:
    template <class Member, class... Args>
    void Fire(Member Handlers::*handler, const Args&... args);
    void Appear(int creative);

    const std::string _unitId;
    const AdSize _size;
    const AdPosition _position;
    mutable std::mutex _mutex;
    Handlers _handlers;
    bool _destroyed = false;
    bool _hidden = false;  // main thread
    Ref<BannerStrip> _strip;  // main thread
};

}  // namespace AdNetworkSdk
