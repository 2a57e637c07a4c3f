#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class TargetParticle;
class Texture2D;

// Builds one pixel target per opaque pixel of its texture at start and reports how many.
//
// Pixel targets do not exist yet: generation counts the opaque pixels and reports that count.
class TargetGenerator : public Component {
public:
    virtual std::shared_ptr<::Texture2D> Texture2D() const = 0;
    virtual int Resolution() const = 0;
    virtual Color FixedHeatColor() const = 0;
    virtual void OnTargetKilled(TargetParticle* targetParticle);
    virtual void OnTargetsGenerated(int numberOfTargets) = 0;

    void Start() override;

private:
    void Generate();
};
