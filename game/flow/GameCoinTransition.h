#pragma once

#include <cstdint>

// One change of the coin balance.
struct GameCoinTransition {
    int32_t PreviousCoins = 0;
    int32_t CurrentCoins = 0;

    bool operator==(const GameCoinTransition&) const = default;
};
