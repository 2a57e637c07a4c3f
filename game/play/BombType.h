#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Static bombs sit in the picture; falling bombs drop during play.
enum class BombType : int32_t { Falling = 0, Static = 1 };

constexpr const char* BombTypeName(BombType type) { return type == BombType::Static ? "Static" : "Falling"; }

inline std::optional<BombType> ParseBombType(std::string_view name) {
    if (name == "Falling") return BombType::Falling;
    if (name == "Static") return BombType::Static;
    return std::nullopt;
}
