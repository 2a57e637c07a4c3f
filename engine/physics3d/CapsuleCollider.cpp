/*
 * Turns a radius, a height and an axis into a world capsule, given as a segment and a radius. The
 * setters replace negative sizes and unknown axes, so BuildWorldShape can index the matrix by
 * `_direction` unchecked.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Debug::LogWarning("CapsuleCollider on '" + gameObject().name() + "': negative radius used as 0");
        radius = 0.0f;
    }
    _radius = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f) {
        Debug::LogWarning("CapsuleCollider on '" + gameObject().name() + "': negative height used as 0");
        height = 0.0f;
    }
    _height = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogWarning("CapsuleCollider on '" + gameObject().name() + "': direction " + std::to_string(direction) +
                          " is not 0 (X), 1 (Y) or 2 (Z); Y used");
        direction = 1;
    }
    _direction = direction;
    MarkShapeChanged();
}

Shape3D CapsuleCollider::BuildWorldShape(const glm::mat4& m) const {
    const glm::vec3 along(m[_direction]);
    const float length = glm::length(along);
    // The remainder picks the two other axes; a capsule is round, so the larger scale serves for
    // both.
    const float across = std::max(glm::length(glm::vec3(m[(_direction + 1) % 3])), glm::length(glm::vec3(m[(_direction + 2) % 3])));
    const float radius = _radius * across;
    // Height includes the caps: height 2 scaled by 3 with a world radius of 0.5 leaves 3 - 0.5 =
    // 2.5. A height below twice the radius leaves 0, a sphere.
    const float halfSegment = std::max(0.0f, 0.5f * _height * length - radius);
    const glm::vec3 unit = length > 1e-8f ? along / length : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 c(m * glm::vec4(center(), 1.0f));
    return Shape3D::Capsule(c - unit * halfSegment, c + unit * halfSegment, radius);
}
