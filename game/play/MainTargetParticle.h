#pragma once

#include "game/play/TargetParticle.h"

// A pixel of the main picture: it melts into its drop when its hit points run out.
class MainTargetParticle final : public TargetParticle {
public:
    float Hp() const override;
    float RegenerationPerSecond() const override;
    float RandomRotationStrength() const override;
    float RandomScaleStrength() const override;

protected:
    void OnParticleKilled() override { MeltParticle(); }
};
