#pragma once

#include "game/play/HardTargetParticle.h"
#include "game/play/TargetGenerator.h"

// The level's optional layer of coarse, tougher cells. Its texture is resampled so that, at its
// own coarser cell size, it covers exactly the main picture's area. Its cells are
// HardTargetParticle cells.
class HardTargetGenerator : public TargetGenerator {
public:
    std::shared_ptr<::Texture2D> Texture2D() override;
    int Resolution() const override;
    Color FixedHeatColor() override;
    float Hp() const override;
    float RegenerationPerSecond() const override;
    float RandomRotationStrength() const override { return HardTargetParticle::RandomRotationStrength(); }
    float RandomScaleStrength() const override { return HardTargetParticle::RandomScaleStrength(); }
    // 1 − current / maximum hit points, not clamped: what the cell glows by.
    float HeatFactor(int x, int y) const { return 1.0f - CurrentHp(x, y) / Hp(); }

    // A new targetX × targetY texture holding `texture2D` resampled by filtered sampling.
    static std::shared_ptr<::Texture2D> Resize(const ::Texture2D& texture2D, int targetX, int targetY);

    // Kept only while generating.
    bool HasResizedTexture() const { return static_cast<bool>(_resizedTexture); }

protected:
    Color HeatColor(Color original, float share) const override;
    bool HeatIsBlend() const override { return false; }
    void OnParticleKilled(int x, int y) override;
    void OnTargetKilled(int x, int y) override;
    void OnTargetsGenerated(int numberOfTargets) override;

private:
    std::shared_ptr<::Texture2D> _resizedTexture;
};
