/*
 * Checks a sphere's radius and builds its world shape, which stays round under uneven scale.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Debug::LogWarning("SphereCollider on '" + gameObject().name() + "': negative radius used as 0");
        radius = 0.0f;
    }
    _radius = radius;
    MarkShapeChanged();
}

Shape3D SphereCollider::BuildWorldShape(const glm::mat4& m) const {
    // The longest axis wins: scale (1, 2, 3) turns radius 0.5 into 1.5, so the sphere is never
    // smaller than the scaled object needs.
    const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    return Shape3D::Sphere(glm::vec3(m * glm::vec4(center(), 1.0f)), _radius * scale);
}
