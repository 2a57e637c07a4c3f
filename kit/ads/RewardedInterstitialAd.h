#pragma once

#include <memory>
#include <mutex>

#include "kit/ads/FullScreenAdUnit.h"
#include "kit/ads/InterstitialAdStatus.h"
#include "kit/ads/RewardSlot.h"
#include "kit/ads/sdk/FullScreenAd.h"

namespace TremoGameKit::Ads {

// The rewarded interstitial: an interstitial that may pay a reward. After a failed load it
// waits for the next show request to try again.
class RewardedInterstitialAd : public FullScreenAdUnit<RewardedInterstitialAdStatus> {
public:
    RewardedInterstitialAd();
    ~RewardedInterstitialAd();
    RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
    RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

    std::shared_ptr<Stream> ShowRewardedInterstitial();

private:
    void LoadRewardedInterstitialAd();
    void AttachHandlers(AdNetworkSdk::FullScreenAd& ad);
    void ResolveAdClosed();
    std::shared_ptr<AdNetworkSdk::FullScreenAd> CurrentAd() const;

    mutable std::mutex _adMutex;  // the SDK's thread stores a loaded ad
    std::shared_ptr<AdNetworkSdk::FullScreenAd> _ad;
    RewardSlot _reward;
};

}  // namespace TremoGameKit::Ads
