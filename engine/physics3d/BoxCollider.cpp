/*
 * Turns a local size and a matrix into an oriented world box.
 */
#include "engine/physics3d/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Debug.h"

void BoxCollider::SetSize(glm::vec3 size) {
    if (glm::any(glm::lessThan(size, glm::vec3(0.0f)))) {
        Debug::LogWarning("BoxCollider on '" + gameObject().name() + "': negative size used as its absolute value");
        size = glm::abs(size);
    }
    _size = size;
    MarkShapeChanged();
}

Shape3D BoxCollider::BuildWorldShape(const glm::mat4& m) const {
    glm::mat3 axes(1.0f);
    glm::vec3 half = _size * 0.5f;
    // Scale moves into the half extents: size 2 with column (0, 3, 0) gives half extent 3 and axis
    // (0, 1, 0). A column near zero keeps its identity axis, avoiding a division by zero.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        const float length = glm::length(column);
        half[i] *= length;
        if (length > 1e-8f) axes[i] = column / length;
    }
    return Shape3D::Box(glm::vec3(m * glm::vec4(center(), 1.0f)), axes, half);
}
