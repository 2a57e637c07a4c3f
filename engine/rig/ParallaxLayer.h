#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Scenery that seems far away: the object follows a share (`depth`) of the main camera's travel
// away from a reference view, and of its zoom. At 0 it stays where it was placed; at 1 it stays
// put on the screen. It moves after the cameras have (it wakes after the camera rig).
class ParallaxLayer final : public Component {
public:
    // `referenceCentre` and `referenceSize` (orthographic half-height) are the view in which
    // the object stands where it was placed.
    ParallaxLayer(glm::vec2 referenceCentre, float referenceSize, float depth);

    float depth() const { return _depth; }

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec2 _referenceCentre;
    float _referenceSize;
    float _depth;
    glm::vec3 _placedPosition{0.0f};
    glm::vec3 _placedScale{1.0f};
};
