#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The eight colours both modes speak of: every raw colour is reduced to one of these.
enum class NormalizedColorType : int32_t {
    WHITE = 0,
    BLACK = 1,
    RED = 2,
    BLUE = 3,
    YELLOW = 4,
    VIOLET = 5,
    GREEN = 6,
    ORANGE = 7,
};

inline constexpr std::array<NormalizedColorType, 8> kAllNormalizedColorTypes = {
    NormalizedColorType::WHITE,  NormalizedColorType::BLACK,  NormalizedColorType::RED,
    NormalizedColorType::BLUE,   NormalizedColorType::YELLOW, NormalizedColorType::VIOLET,
    NormalizedColorType::GREEN,  NormalizedColorType::ORANGE};

// The member name as declared: the store's keys and the settings files use it.
constexpr const char* NormalizedColorTypeName(NormalizedColorType type) {
    switch (type) {
        case NormalizedColorType::WHITE: return "WHITE";
        case NormalizedColorType::BLACK: return "BLACK";
        case NormalizedColorType::RED: return "RED";
        case NormalizedColorType::BLUE: return "BLUE";
        case NormalizedColorType::YELLOW: return "YELLOW";
        case NormalizedColorType::VIOLET: return "VIOLET";
        case NormalizedColorType::GREEN: return "GREEN";
        case NormalizedColorType::ORANGE: return "ORANGE";
    }
    return "";
}

inline std::optional<NormalizedColorType> ParseNormalizedColorType(std::string_view name) {
    for (NormalizedColorType type : kAllNormalizedColorTypes)
        if (name == NormalizedColorTypeName(type)) return type;
    return std::nullopt;
}
