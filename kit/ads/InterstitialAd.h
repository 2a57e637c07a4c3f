#pragma once

#include <memory>

#include "kit/ads/FullScreenAdUnit.h"
#include "kit/ads/InterstitialAdStatus.h"
#include "kit/ads/sdk/FullScreenAd.h"

namespace TremoGameKit::Ads {

// One interstitial unit: keeps an ad loaded ahead and shows it on request.
class InterstitialAd : public FullScreenAdUnit<InterstitialAdStatus> {
public:
    InterstitialAd();
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::shared_ptr<Stream> ShowInterstitial();
    bool IsIntersLoaded() const;

private:
    void InitInterstitialAd();
    void AttachHandlers();

    std::shared_ptr<AdNetworkSdk::FullScreenAd> _ad;
};

}  // namespace TremoGameKit::Ads
