#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Identity of a DrawIt picture. Save files and unlock keys are built from the names, so a value
// keeps its name for good; new pictures take new values at the end.
enum class DrawItLevelId : int32_t {
    SKELETON = 0,
    BABY_YODA = 1,
    MINION = 2,
    SQUID_GAMES = 3,
    HEART = 4,
    APPLE = 5,
    MUSHROOM = 6,
    STAR = 7,
    CAT = 8,
    FISH = 9,
    FROG = 10,
    HOUSE = 11,
    FLOWER = 12,
    SUN = 13,
    ROCKET = 14,
};

inline constexpr std::array<std::pair<DrawItLevelId, std::string_view>, 15> kDrawItLevelIdNames{{
    {DrawItLevelId::SKELETON, "SKELETON"},   {DrawItLevelId::BABY_YODA, "BABY_YODA"},
    {DrawItLevelId::MINION, "MINION"},       {DrawItLevelId::SQUID_GAMES, "SQUID_GAMES"},
    {DrawItLevelId::HEART, "HEART"},         {DrawItLevelId::APPLE, "APPLE"},
    {DrawItLevelId::MUSHROOM, "MUSHROOM"},   {DrawItLevelId::STAR, "STAR"},
    {DrawItLevelId::CAT, "CAT"},             {DrawItLevelId::FISH, "FISH"},
    {DrawItLevelId::FROG, "FROG"},           {DrawItLevelId::HOUSE, "HOUSE"},
    {DrawItLevelId::FLOWER, "FLOWER"},       {DrawItLevelId::SUN, "SUN"},
    {DrawItLevelId::ROCKET, "ROCKET"},
}};

constexpr std::string_view DrawItLevelIdName(DrawItLevelId id) {
    for (const auto& [value, name] : kDrawItLevelIdNames)
        if (value == id) return name;
    return "";
}

inline std::optional<DrawItLevelId> ParseDrawItLevelId(std::string_view name) {
    for (const auto& [value, known] : kDrawItLevelIdNames)
        if (known == name) return value;
    return std::nullopt;
}
