/*
 * Builds a rectangle's world shape by sending its four corners through the object's matrix, so
 * rotation and uneven scale carry over.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <glm/common.hpp>

#include "engine/core/Debug.h"

void BoxCollider2D::SetSize(glm::vec2 size) {
    if (size.x < 0.0f || size.y < 0.0f) {
        Debug::LogWarning("BoxCollider2D on '" + gameObject().name() + "': negative size used as its absolute value");
        size = glm::abs(size);
    }
    _size = size;
    MarkShapeChanged();
}

ConvexShape2D BoxCollider2D::BuildWorldShape(const glm::mat4& m) const {
    const glm::vec2 half = _size * 0.5f, c = offset();
    // Counter-clockwise from the bottom-left: size (2, 1) without offset gives (-1, -0.5), (1,
    // -0.5), (1, 0.5), (-1, 0.5).
    const glm::vec2 local[4] = {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y - half.y},
                                {c.x + half.x, c.y + half.y}, {c.x - half.x, c.y + half.y}};
    std::array<glm::vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    return ConvexShape2D::Quad(corners);
}
