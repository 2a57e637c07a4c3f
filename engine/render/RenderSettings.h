#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

// The scene's light for lit materials: one directional light and an ambient term.
struct RenderSettings {
    static inline glm::vec3 lightDirection{-0.35f, -0.85f, 0.4f};  // where the light travels
    static inline Color lightColor{1.0f, 0.97f, 0.92f, 1.0f};
    static inline Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
};
