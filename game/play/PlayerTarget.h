#pragma once

#include "engine/core/Component.h"

// The aim point the arm bends towards.
//
// Until the player builds a weapon there is nothing to aim from, so it stays where it is.
class PlayerTarget : public Component {
public:
    // Puts the aim point on the weapon.
    void ResetPosition() {}
};
