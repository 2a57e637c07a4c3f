#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "kit/ads/AdError.h"

namespace TremoGameKit::Ads {

// How a rewarded ad was dismissed: with or without the reward.
struct RewardedAdClosedStatus {
    struct Closed {};
    struct ClosedWithReward {
        std::string Type;
        double Amount = 0.0;
    };

    std::variant<Closed, ClosedWithReward> value;

    bool IsClosedWithReward() const { return std::holds_alternative<ClosedWithReward>(value); }
};

// One status on the stream of a rewarded show request.
struct RewardedAdStatus {
    struct AdAlreadyRunning {};
    struct AdNotReady {};
    struct AdOpening {};
    struct AdRecordImpression {};
    struct PaidEvent {
        PrecisionType Precision = PrecisionType::Unknown;
        int64_t Value = 0;
        std::string CurrencyCode;
    };
    struct AdFailedToShow {
        AdError Error;
    };
    struct AdClosed {
        RewardedAdClosedStatus Status;
    };

    std::variant<AdAlreadyRunning, AdNotReady, AdOpening, AdRecordImpression, PaidEvent, AdFailedToShow, AdClosed> value;

    template <class Member>
    const Member* As() const {
        return std::get_if<Member>(&value);
    }
};

}  // namespace TremoGameKit::Ads
