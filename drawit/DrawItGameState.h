/*
 * Names the stages of a DrawIt round and gives each a text for reports.
 */
#pragma once

#include <cstdint>

// The DrawIt scene's states.
enum class DrawItGameState : int32_t {
    Loading = 0,
    LevelStarted = 1,
    Game = 2,
    LevelCompleted = 3,
    LevelFailed = 4,
};

constexpr const char* DrawItGameStateName(DrawItGameState state) {
    switch (state) {
        case DrawItGameState::Loading: return "Loading";
        case DrawItGameState::LevelStarted: return "LevelStarted";
        case DrawItGameState::Game: return "Game";
        case DrawItGameState::LevelCompleted: return "LevelCompleted";
        case DrawItGameState::LevelFailed: return "LevelFailed";
    }
    // Reached only for a value outside the enumerators; a new state needs its own case above.
    return "Unknown";
}
