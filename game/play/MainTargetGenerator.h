#pragma once

#include "game/play/TargetGenerator.h"

class LevelData;

// The level's main picture.
class MainTargetGenerator : public TargetGenerator {
public:
    std::shared_ptr<::Texture2D> Texture2D() override;
    int Resolution() const override;
    Color FixedHeatColor() override;
    void OnTargetKilled(TargetParticle* targetParticle) override;
    void OnTargetsGenerated(int numberOfTargets) override;

private:
    // The level being built, looked up once: the lookup reads the stored level number.
    const LevelData* Level();

    std::shared_ptr<const LevelData> _level;
};
