#pragma once

#include <nlohmann/json.hpp>

class Floor;

// The saved state of one tile.
struct FloorData {
    bool IsUnlocked = false;

    FloorData() = default;
    explicit FloorData(bool isUnlocked) : IsUnlocked(isUnlocked) {}
    explicit FloorData(const Floor& floor);
};

// A board file holds {"IsUnlocked": bool} per tile; a missing member reads as unfilled.
inline void to_json(nlohmann::ordered_json& json, const FloorData& floor) { json = {{"IsUnlocked", floor.IsUnlocked}}; }
inline void from_json(const nlohmann::ordered_json& json, FloorData& floor) {
    if (json.contains("IsUnlocked")) json.at("IsUnlocked").get_to(floor.IsUnlocked);
}
