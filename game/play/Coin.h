#pragma once

#include "engine/core/Component.h"

// The visual coin a payout spits out; it stands for `Coins` and goes after `CoinLifetime`.
class Coin final : public Component {
public:
    int Coins() const { return _coins; }
    void Setup(int coins);

private:
    int _coins = 0;
};
