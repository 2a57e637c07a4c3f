/*
 * Builds a world-space circle from the radius, the offset and the transform's scale.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/Debug.h"

void CircleCollider2D::SetRadius(float radius) {
    if (radius < 0.0f) {
        Debug::LogWarning("CircleCollider2D on '" + gameObject().name() + "': negative radius " + std::to_string(radius) +
                          " used as 0");
        radius = 0.0f;
    }
    _radius = radius;
    MarkShapeChanged();
}

ConvexShape2D CircleCollider2D::BuildWorldShape(const glm::mat4& m) const {
    const glm::vec4 centre = m * glm::vec4(offset(), 0.0f, 1.0f);
    // Column lengths ignore rotation and mirroring. The shape stays round under uneven scale:
    // radius 0.5 scaled by (2, 3) becomes 1.5.
    const float scale = std::max(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    return ConvexShape2D::Circle(glm::vec2(centre), _radius * scale);
}
