/*
 * Describes one event of a shown banner as a variant of opening, closing or payment, and defines
 * the size and position choices a show request takes. Loading progress is not among the events; it
 * travels as AdLoadingStatus.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "kit/ads/AdError.h"

namespace TremoGameKit::Ads {

// What the banner of one show request reports.
struct BannerAdStatus {
    struct AdOpening {
        static constexpr const char* Name = "AdOpening";
    };
    struct AdClosed {
        static constexpr const char* Name = "AdClosed";
    };
    struct PaidEvent {
        static constexpr const char* Name = "PaidEvent";
        PrecisionType Precision = PrecisionType::Unknown;
        // Millionths of one unit of CurrencyCode: 1500000 with "USD" is 1.50 dollars.
        int64_t Value = 0;
        std::string CurrencyCode;
    };

    std::variant<AdOpening, AdClosed, PaidEvent> value;

    template <class Member>
    bool Is() const {
        return std::holds_alternative<Member>(value);
    }
    const char* Name() const {
        return std::visit([](const auto& member) { return std::decay_t<decltype(member)>::Name; }, value);
    }
};

enum class AdSize : int32_t {
    BANNER = 0,
    MEDIUM_RECTANGLE = 1,
    LEADERBOARDS = 2,
    SMART_BANNER = 3,
    ADAPTIVE_PORTRAIT = 4,
    ADAPTIVE_LANDSCAPE = 5,
    ADAPTIVE_CURRENT_ORIENTATION = 6,
};

// BannerAd.cpp casts these numbers straight to the SDK's enum, so renumbering them would move
// banners.
enum class AdPosition : int32_t { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

}  // namespace TremoGameKit::Ads
