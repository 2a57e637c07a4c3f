/*
 * Stores a box as centre and half size, from which the corners are derived on demand; both
 * Encapsulate overloads grow it by passing new corners through SetMinMax.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    // A default box is the single point at the origin, so encapsulating into it always keeps the
    // origin inside.
    Bounds() = default;
    Bounds(glm::vec3 c, glm::vec3 size) : center(c), extents(size * 0.5f) {}

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(glm::vec3 p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        // Boxes overlap when the centres are no further apart than the summed half sizes on every
        // axis; touching faces count.
        const glm::vec3 d = glm::abs(o.center - center), reach = extents + o.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    void Encapsulate(glm::vec3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& o) { SetMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }
    // Expects lo <= hi on each axis: 1 and 5 give centre 3 and extent 2, while swapped corners
    // give negative extents that contain nothing.
    void SetMinMax(glm::vec3 lo, glm::vec3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};
