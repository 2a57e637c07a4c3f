#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "kit/ads/AdError.h"

namespace TremoGameKit::Ads {

// The statuses every full-screen unit publishes for one show request. `Tag` keeps the four
// families apart; `ClosedStatus` is what a close carries (rewarded kinds: with or without reward).
template <class Tag, class ClosedStatus>
struct FullScreenAdStatus {
    struct AdAlreadyRunning {
        static constexpr const char* Name = "AdAlreadyRunning";
    };
    struct AdNotReady {
        static constexpr const char* Name = "AdNotReady";
    };
    struct AdOpening {
        static constexpr const char* Name = "AdOpening";
    };
    struct AdRecordImpression {
        static constexpr const char* Name = "AdRecordImpression";
    };
    struct PaidEvent {
        static constexpr const char* Name = "PaidEvent";
        PrecisionType Precision = PrecisionType::Unknown;
        int64_t Value = 0;
        std::string CurrencyCode;
    };
    struct AdFailedToShow {
        static constexpr const char* Name = "AdFailedToShow";
        AdError Error;
    };
    struct AdClosed {
        static constexpr const char* Name = "AdClosed";
        ClosedStatus Status;
    };

    std::variant<AdAlreadyRunning, AdNotReady, AdOpening, AdRecordImpression, PaidEvent, AdFailedToShow, AdClosed> value;

    template <class Member>
    const Member* As() const {
        return std::get_if<Member>(&value);
    }
    template <class Member>
    bool Is() const {
        return std::holds_alternative<Member>(value);
    }
    const char* Name() const {
        return std::visit([](const auto& member) { return std::decay_t<decltype(member)>::Name; }, value);
    }
};

// What a non-rewarded close carries: nothing.
struct NoClosedStatus {};

}  // namespace TremoGameKit::Ads
