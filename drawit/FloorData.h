#pragma once

class Floor;

// The saved state of one tile.
struct FloorData {
    bool IsUnlocked = false;

    FloorData() = default;
    explicit FloorData(bool isUnlocked) : IsUnlocked(isUnlocked) {}
    explicit FloorData(const Floor& floor);
};
