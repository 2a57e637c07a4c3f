#pragma once

#include "engine/render/Color.h"

// The rules of a coarse cell of the hard layer: more hit points, regeneration, no geometry
// noise, and a glow by its heat factor instead of a colour blend (HardTargetGenerator holds the
// cells and leaves a destruction effect where one dies).
class HardTargetParticle final {
public:
    // The name the heat factor goes by: 0 at full hit points, 1 at none, above 1 after an
    // overkilling hit.
    static constexpr const char* SHADER_PARAMETER_INTERPOLATOR_FACTOR = "_Factor";

    static float Hp();
    static float RegenerationPerSecond();
    static float RandomRotationStrength() { return 0.0f; }
    static float RandomScaleStrength() { return 0.0f; }
    // The cell's colour blended towards the heat colour by `factor`, glowing past it above 1.
    static Color Glow(Color original, Color heat, float factor);
};
