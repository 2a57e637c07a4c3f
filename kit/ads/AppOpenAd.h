#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "kit/ads/FullScreenAdUnit.h"
#include "kit/ads/InterstitialAdStatus.h"
#include "kit/ads/sdk/FullScreenAd.h"

namespace TremoGameKit::Ads {

// The app-open unit: an ad loaded less than four hours ago may be shown. After a failed load it
// waits for the next show request to try again.
class AppOpenAd : public FullScreenAdUnit<AppOpenAdStatus> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit AppOpenAd(Clock utcNow = std::chrono::system_clock::now);
    ~AppOpenAd();
    AppOpenAd(const AppOpenAd&) = delete;
    AppOpenAd& operator=(const AppOpenAd&) = delete;

    std::shared_ptr<Stream> ShowAppOpenAd();
    bool IsAdAvailable() const;

private:
    void LoadAppOpenAd();
    void AttachHandlers(AdNetworkSdk::FullScreenAd& ad);
    void ClearAd();

    Clock _utcNow;
    mutable std::mutex _adMutex;  // the SDK's thread stores the ad and its load time
    std::shared_ptr<AdNetworkSdk::FullScreenAd> _ad;
    std::chrono::system_clock::time_point _loadTime;
};

}  // namespace TremoGameKit::Ads
