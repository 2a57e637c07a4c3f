#pragma once

#include "game/play/TargetParticle.h"

// A coarse cell of the hard layer: more hit points, regeneration, a shader that glows with
// "_Factor" instead of a colour blend, and a destruction effect.
class HardTargetParticle final : public TargetParticle {
public:
    static constexpr const char* SHADER_PARAMETER_INTERPOLATOR_FACTOR = "_Factor";

    float Hp() const override;
    float RegenerationPerSecond() const override;
    float RandomRotationStrength() const override { return 0.0f; }
    float RandomScaleStrength() const override { return 0.0f; }

protected:
    void HeatParticle() override;
    void OnParticleKilled() override;
};
