#pragma once

#include <algorithm>
#include <cmath>

// How coarse a level's fluid is. A picture much finer than the screen's 64-pixel ones would melt
// into drops a small part of Box2D's broad-phase padding across, each falling several of its own
// diameters a step, and Box2D would pair every drop with dozens of neighbours. Such a picture
// shows one drop for every few melted cells instead, as large as those cells together: its fluid
// meets the physics as a 64-pixel picture's does, in the same volume, and each drop is worth all
// the cells it stands for.
struct FluidGrain {
    float dropSize = 0.0f;  // world size of one drop
    int cellsPerDrop = 1;

    // The grain of a picture of `cellSize` cells whose drops are to be no smaller than
    // `finestDrop` (both in world units).
    static FluidGrain For(float cellSize, float finestDrop);
};

inline FluidGrain FluidGrain::For(float cellSize, float finestDrop) {
    if (!(cellSize > 0.0f) || !(cellSize < finestDrop)) return {cellSize, 1};
    // Bounded, so that a picture of absurd size cannot overflow the count.
    constexpr float kMostCellsPerDrop = 1 << 20;
    const float ratio = finestDrop / cellSize;
    // Rounded up, so no drop is finer than asked; a whole ratio stays whole despite rounding.
    const int cells = static_cast<int>(std::clamp(std::ceil(ratio * ratio - 1e-3f), 1.0f, kMostCellsPerDrop));
    return {cellSize * std::sqrt(static_cast<float>(cells)), cells};
}
