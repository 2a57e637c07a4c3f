#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The engine's vector tests as the play code uses them.
namespace VectorMath {

// The engine's equality with zero: squared length below 9.9999994e-11.
inline bool IsZero(glm::vec2 v) { return v.x * v.x + v.y * v.y < 9.9999994e-11f; }

// Moves the tip of `current` straight towards `goal` by at most `maxDistanceDelta`.
inline glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 goal, float maxDistanceDelta) {
    const glm::vec3 gap = goal - current;
    const float distance = glm::length(gap);
    if (distance <= maxDistanceDelta || distance == 0.0f) return goal;
    return current + gap / distance * maxDistanceDelta;
}

}  // namespace VectorMath
