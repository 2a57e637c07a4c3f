#pragma once

#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"

// A collider's shape in world space: a sphere or capsule (a segment swept by a radius; a sphere's
// segment is a point) or an oriented box. The tests are exact for round shapes and boxes alike;
// a capsule against a box is found by a converging search, close enough for triggers.
struct Shape3D {
    enum class Kind { Round, Box };

    Kind kind = Kind::Round;
    glm::vec3 a{0.0f};  // round: segment ends; a sphere has a == b
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    glm::vec3 center{0.0f};  // box: centre, unit axes as columns, half extents
    glm::mat3 axes{1.0f};
    glm::vec3 half{0.0f};

    struct Hit {
        float distance = 0.0f;
        glm::vec3 normal{0.0f};
    };

    static Shape3D Sphere(glm::vec3 center, float radius);
    static Shape3D Capsule(glm::vec3 a, glm::vec3 b, float radius);
    static Shape3D Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 half);

    Bounds Aabb() const;
    // The point of the shape nearest to `p`; `p` itself when it is inside.
    glm::vec3 ClosestPoint(glm::vec3 p) const;
    // A ray from outside, `direction` of unit length; none when it misses or starts inside.
    std::optional<Hit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
    static bool Overlap(const Shape3D& first, const Shape3D& second);
};
