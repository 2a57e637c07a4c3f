#pragma once

#include <string>
#include <variant>

#include "kit/ads/FullScreenAdStatus.h"

namespace TremoGameKit::Ads {

// How a rewarded ad was dismissed: with or without the reward.
struct RewardedAdClosedStatus {
    struct Closed {
        static constexpr const char* Name = "Closed";
    };
    struct ClosedWithReward {
        static constexpr const char* Name = "ClosedWithReward";
        std::string Type;
        double Amount = 0.0;
    };

    std::variant<Closed, ClosedWithReward> value;

    bool IsClosedWithReward() const { return std::holds_alternative<ClosedWithReward>(value); }
    const ClosedWithReward* Reward() const { return std::get_if<ClosedWithReward>(&value); }
    const char* Name() const { return IsClosedWithReward() ? ClosedWithReward::Name : Closed::Name; }
};

// The rewarded interstitial's close says the same.
using RewardedInterstitialAdClosedStatus = RewardedAdClosedStatus;

struct RewardedAdTag {};
// One status on the stream of a rewarded show request.
using RewardedAdStatus = FullScreenAdStatus<RewardedAdTag, RewardedAdClosedStatus>;

}  // namespace TremoGameKit::Ads
