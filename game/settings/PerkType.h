#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The perks, bought per level and reset when the next level starts.
enum class PerkType : int32_t { Length = 0, Damage = 1, Fuel = 2, Size = 3, Bomb = 4 };

inline constexpr std::array<PerkType, 5> kAllPerkTypes = {PerkType::Length, PerkType::Damage, PerkType::Fuel,
                                                          PerkType::Size, PerkType::Bomb};

// The member name as declared: the store's keys and the settings files use it.
constexpr const char* PerkTypeName(PerkType type) {
    switch (type) {
        case PerkType::Length: return "Length";
        case PerkType::Damage: return "Damage";
        case PerkType::Fuel: return "Fuel";
        case PerkType::Size: return "Size";
        case PerkType::Bomb: return "Bomb";
    }
    return "";
}

inline std::optional<PerkType> ParsePerkType(std::string_view name) {
    for (PerkType type : kAllPerkTypes)
        if (name == PerkTypeName(type)) return type;
    return std::nullopt;
}
