/*
 * Builds a capsule as a segment with a radius, both measured along the transformed axes. Shape is
 * static and needs no collider, so other code can ask for the same geometry.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Debug.h"

void CapsuleCollider2D::SetSize(glm::vec2 size) {
    if (size.x < 0.0f || size.y < 0.0f) {
        Debug::LogWarning("CapsuleCollider2D on '" + gameObject().name() + "': negative size used as its absolute value");
        size = glm::abs(size);
    }
    _size = size;
    MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    MarkShapeChanged();
}

ConvexShape2D CapsuleCollider2D::Shape(glm::vec2 centre, glm::vec2 size, CapsuleDirection2D direction, glm::vec2 axisX,
                                       glm::vec2 axisY) {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const glm::vec2 along = vertical ? axisY : axisX;
    const glm::vec2 across = vertical ? axisX : axisY;
    const float length = glm::length(along);
    const float radius = 0.5f * (vertical ? size.x : size.y) * glm::length(across);
    const float halfLength = 0.5f * (vertical ? size.y : size.x) * length;
    // The round ends are part of the length: size (0.5, 1), vertical and unscaled, has radius 0.25
    // and half segment 0.25. Size (2, 1) would give 0.5 - 1, so it stops at 0 and leaves a circle
    // of radius 1.
    const float halfSegment = std::max(0.0f, halfLength - radius);
    // An axis scaled to nothing has no direction, so the fallback avoids dividing by zero.
    const glm::vec2 unit = length > 1e-8f ? along / length : glm::vec2(vertical ? 0.0f : 1.0f, vertical ? 1.0f : 0.0f);
    const glm::vec2 a = centre - unit * halfSegment, b = centre + unit * halfSegment;
    return ConvexShape2D::Capsule(a, b, radius);
}

ConvexShape2D CapsuleCollider2D::BuildWorldShape(const glm::mat4& m) const {
    const glm::vec4 centre = m * glm::vec4(offset(), 0.0f, 1.0f);
    return Shape(glm::vec2(centre), _size, _direction, glm::vec2(m[0]), glm::vec2(m[1]));
}
