/*
 * Lists the states of a level and gives each a fixed text for logs and reports. Play normally goes
 * from Loading through Menu to Game, and a rewarded continue enters Game again.
 */
#pragma once

#include <cstdint>

// The melting mode's states; a scene starts in Loading.
enum class GameState : int32_t {
    Empty = 0,
    Loading = 1,
    Menu = 2,
    Game = 3,
    LevelCompleted = 4,
    LevelFailed = 5,
    LevelRestarted = 6,
};

constexpr const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Empty: return "Empty";
        case GameState::Loading: return "Loading";
        case GameState::Menu: return "Menu";
        case GameState::Game: return "Game";
        case GameState::LevelCompleted: return "LevelCompleted";
        case GameState::LevelFailed: return "LevelFailed";
        case GameState::LevelRestarted: return "LevelRestarted";
    }
    // Reached only by a value outside the list, such as a cast 7. With no default branch,
    // compilers can warn when a new state lacks its name.
    return "Unknown";
}
