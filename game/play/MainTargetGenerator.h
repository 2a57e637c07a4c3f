#pragma once

#include "game/play/TargetGenerator.h"

class LevelData;

// The level's main picture, made of MainTargetParticle cells.
class MainTargetGenerator : public TargetGenerator {
public:
    std::shared_ptr<::Texture2D> Texture2D() override;
    int Resolution() const override;
    Color FixedHeatColor() override;
    float Hp() const override;
    float RegenerationPerSecond() const override;
    float RandomRotationStrength() const override;
    float RandomScaleStrength() const override;

protected:
    void OnParticleKilled(int x, int y) override { MeltParticle(x, y); }
    void OnTargetKilled(int x, int y) override;
    void OnTargetsGenerated(int numberOfTargets) override;

private:
    // The level being built, looked up once: the lookup reads the stored level number.
    const LevelData* Level();

    std::shared_ptr<const LevelData> _level;
};
