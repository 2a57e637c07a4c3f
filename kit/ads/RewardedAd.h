#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/ads/FullScreenAdUnit.h"
#include "kit/ads/RewardSlot.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/ads/sdk/FullScreenAd.h"

namespace TremoGameKit::Ads {

// One rewarded unit: keeps an ad loaded ahead, shows it on request, and says on the show's
// stream whether the player earned the reward (also when the SDK reports it shortly after the
// close).
class RewardedAd : public FullScreenAdUnit<RewardedAdStatus> {
public:
    explicit RewardedAd(std::optional<std::string> unitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::shared_ptr<Stream> ShowRewardedVideo();
    bool IsRewardLoaded() const;
    const std::string& unitId() const { return _unitId; }

private:
    void InitRewardedAd();
    void AttachHandlers();
    void ResolveAdClosed();

    const std::string _unitId;
    std::shared_ptr<AdNetworkSdk::FullScreenAd> _ad;
    RewardSlot _reward;
};

}  // namespace TremoGameKit::Ads
