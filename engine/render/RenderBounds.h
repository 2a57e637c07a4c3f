/*
 * Transforms the corners of the unit quad or cube into world space and grows a box around them, so
 * rotation and scale are both accounted for.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Bounds.h"

// World boxes of the built-in meshes under a model matrix.
inline Bounds BoxOfCorners(const glm::mat4& m, int cornerCount, const glm::vec3* corners) {
    // Starts as a point on the first corner, so at least one is required; starting at the origin
    // would stretch a distant mesh's box.
    Bounds box(glm::vec3(m * glm::vec4(corners[0], 1.0f)), glm::vec3(0.0f));
    for (int i = 1; i < cornerCount; ++i) box.Encapsulate(glm::vec3(m * glm::vec4(corners[i], 1.0f)));
    return box;
}

inline Bounds QuadBounds(const glm::mat4& m) {
    static const glm::vec3 corners[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    return BoxOfCorners(m, 4, corners);
}

inline Bounds CubeBounds(const glm::mat4& m) {
    static const glm::vec3 corners[8] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                         {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                         {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
    return BoxOfCorners(m, 8, corners);
}
