/*
 * Holds one step of loading at a time as a variant of three alternatives, of which only the
 * failure carries data; readers test it with Is, fetch with As, or take a text label through Name.
 */
#pragma once

#include <variant>

#include "kit/ads/AdError.h"

namespace TremoGameKit::Ads {

// A unit's loading progress, on its loading stream.
struct AdLoadingStatus {
    struct AdLoading {
        static constexpr const char* Name = "AdLoading";
    };
    struct AdLoaded {
        static constexpr const char* Name = "AdLoaded";
    };
    struct AdFailedToLoad {
        static constexpr const char* Name = "AdFailedToLoad";
        AdError Error;
    };

    std::variant<AdLoading, AdLoaded, AdFailedToLoad> value;

    // Gives null when another alternative is held, so test the pointer before reading Error.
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

}  // namespace TremoGameKit::Ads
