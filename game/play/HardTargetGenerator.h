#pragma once

#include "game/play/TargetGenerator.h"

// The level's optional layer of coarse, tougher cells. Its texture is resampled so that, at its
// own coarser cell size, it covers exactly the main picture's area.
class HardTargetGenerator : public TargetGenerator {
public:
    std::shared_ptr<::Texture2D> Texture2D() override;
    int Resolution() const override;
    Color FixedHeatColor() override;
    void OnTargetKilled(TargetParticle* targetParticle) override;
    void OnTargetsGenerated(int numberOfTargets) override;

    // A new targetX × targetY texture holding `texture2D` resampled by filtered sampling.
    static std::shared_ptr<::Texture2D> Resize(const ::Texture2D& texture2D, int targetX, int targetY);

    // Kept only while generating.
    bool HasResizedTexture() const { return static_cast<bool>(_resizedTexture); }

private:
    std::shared_ptr<::Texture2D> _resizedTexture;
};
