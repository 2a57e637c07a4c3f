#pragma once

#include <functional>
#include <memory>

#include "kit/ads/sdk/MobileAds.h"

namespace TremoGameKit::Ads {

// Hands work from the SDK's thread to the main thread through the SDK's dispatcher. Work still
// queued when its owner dies is dropped.
class MainThreadHandoff {
public:
    MainThreadHandoff() = default;
    MainThreadHandoff(const MainThreadHandoff&) = delete;
    MainThreadHandoff& operator=(const MainThreadHandoff&) = delete;

    void Post(std::function<void()> work) const { Post(_alive, std::move(work)); }
    static void Post(std::weak_ptr<const char> alive, std::function<void()> work) {
        AdNetworkSdk::MobileAds::ExecuteInUpdate([alive = std::move(alive), work = std::move(work)] {
            if (alive.lock()) work();
        });
    }
    // Expires with the owner: SDK-thread code tests it before touching the owner.
    std::weak_ptr<const char> alive() const { return _alive; }

private:
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

// The wait before a failed load is tried again: 1 s, doubling up to 60 s, back to 1 s after a
// load that succeeded.
class RetryBackoff {
public:
    double Next() {
        const double delay = _delay;
        _delay = _delay * 2.0 > kLongest ? kLongest : _delay * 2.0;
        return delay;
    }
    void Reset() { _delay = kFirst; }

private:
    static constexpr double kFirst = 1.0, kLongest = 60.0;
    double _delay = kFirst;
};

}  // namespace TremoGameKit::Ads
