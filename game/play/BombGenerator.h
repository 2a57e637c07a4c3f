#pragma once

#include "engine/core/Component.h"

// Places the level's static bombs and switches them on by the Bomb perk.
//
// Bombs do not exist yet: at start it only reports why a level gets no static bombs.
class BombGenerator : public Component {
public:
    // Static bombs switched on: the Bomb perk's current value, rounded down.
    int BombUpgrade() const;
    // Bomb i is active exactly when i < BombUpgrade.
    void UpdateBombsAvailability();

    void Start() override;
};
