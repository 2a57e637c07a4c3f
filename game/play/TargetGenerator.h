#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

class TargetParticle;
class Texture2D;

// Builds one pixel target per opaque pixel of its texture at start, in its own local space
// (the generator's transform places and sizes the picture), and reports how many.
class TargetGenerator : public Component {
public:
    void SetTargetParticleTemplate(Template<TargetParticle> targetParticleTemplate) {
        _targetParticleTemplate = std::move(targetParticleTemplate);
    }

    virtual std::shared_ptr<::Texture2D> Texture2D() = 0;
    virtual int Resolution() const = 0;
    virtual Color FixedHeatColor() = 0;
    // The base keeps the border-colliders mode going: the dead target's neighbours take over.
    virtual void OnTargetKilled(TargetParticle* targetParticle);
    virtual void OnTargetsGenerated(int numberOfTargets) = 0;

    int GridWidth() const { return _width; }
    int GridHeight() const { return _height; }
    // The target made for pixel (x, y); nullptr where the pixel was transparent or the target died.
    TargetParticle* TargetAt(int x, int y) const;

    void DisableColliderIfOnBorder(const ::Texture2D& texture2D, TargetParticle& targetParticle, int x, int y);
    void EnableNeighboorParticles(const TargetParticle& targetParticle);

    void Start() override;

private:
    void Generate();
    TargetParticle* MakeTarget(Color pixel, int x, int y, float cellSize);

    Template<TargetParticle> _targetParticleTemplate;
    std::vector<Ref<TargetParticle>> _targetParticles;  // x-major: [x * height + y]
    int _width = 0;
    int _height = 0;
};
