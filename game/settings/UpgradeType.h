#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The permanent upgrades, bought once and kept.
enum class UpgradeType : int32_t { MaxFuel = 0, CoinMultiplier = 1, Attractor = 2 };

inline constexpr std::array<UpgradeType, 3> kAllUpgradeTypes = {UpgradeType::MaxFuel, UpgradeType::CoinMultiplier,
                                                                UpgradeType::Attractor};

// The member name as declared: the store's keys and the settings files use it.
constexpr const char* UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::MaxFuel: return "MaxFuel";
        case UpgradeType::CoinMultiplier: return "CoinMultiplier";
        case UpgradeType::Attractor: return "Attractor";
    }
    return "";
}

inline std::optional<UpgradeType> ParseUpgradeType(std::string_view name) {
    for (UpgradeType type : kAllUpgradeTypes)
        if (name == UpgradeTypeName(type)) return type;
    return std::nullopt;
}
