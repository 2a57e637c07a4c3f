#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"

class FluidParticle;

// The shown drops as splats into the fluid surface's field: one smooth bump per drop and a short
// trail behind a falling one, each tinted by the drop's pixel. Only the surface's field camera
// draws its layer; the sums it leaves there are what the surface shades as liquid.
class FluidSplatRenderer final : public Renderer {
public:
    // How far behind a falling drop its trail reaches at most, in splat radii.
    static constexpr float kLongestTrail = 4.0f;

    void SetDropRadius(float radius) { _dropRadius = radius; }
    // The rectangle (world units) the field covers: splats outside it are never seen.
    void SetArea(glm::vec2 min, glm::vec2 max) { _min = min, _max = max; }

    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;
    // How many splats the last Collect added.
    size_t splatCount() const { return _splats; }

protected:
    const std::shared_ptr<Material>& defaultMaterial() const override;

private:
    void AddTrail(RenderQueue& queue, const BatchKey& key, const FluidParticle& drop);
    void AddSplat(RenderQueue& queue, const BatchKey& key, glm::vec2 position, Color color, float strength);

    float _dropRadius = 0.45f;
    glm::vec2 _min{0.0f}, _max{0.0f};
    size_t _splats = 0;
};
