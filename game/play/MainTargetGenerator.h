#pragma once

#include "game/play/TargetGenerator.h"

// The level's main picture.
class MainTargetGenerator : public TargetGenerator {
public:
    std::shared_ptr<::Texture2D> Texture2D() override;
    int Resolution() const override;
    Color FixedHeatColor() const override;
    void OnTargetKilled(TargetParticle* targetParticle) override;
    void OnTargetsGenerated(int numberOfTargets) override;
};
