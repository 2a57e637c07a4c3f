#pragma once

#include "engine/core/Component.h"

// On the catch-all colliders: a drop that missed the converter is switched off.
class FluidDestroyer final : public Component {
public:
    void OnCollisionEnter2D(Collision2D& collision) override;
};
