#pragma once

#include <array>

#include <glm/vec2.hpp>

// An axis-aligned box in the plane.
struct Aabb2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 center() const { return 0.5f * (min + max); }
    glm::vec2 extents() const { return 0.5f * (max - min); }
};

// Where a body is: its position and the cosine and sine of its turn.
struct Pose2D {
    glm::vec2 position{0.0f};
    float cos = 1.0f;
    float sin = 0.0f;
};

// One convex piece of a collider in scene units, a point (circle), a segment (capsule) or a quad
// (box) swept by a radius. Queries measure the distance between pieces; fixtures are built from
// them.
struct ConvexShape2D {
    std::array<glm::vec2, 4> vertices{};
    int count = 0;
    float radius = 0.0f;

    static ConvexShape2D Circle(glm::vec2 center, float radius);
    static ConvexShape2D Capsule(glm::vec2 a, glm::vec2 b, float radius);
    static ConvexShape2D Quad(const std::array<glm::vec2, 4>& corners);

    ConvexShape2D Transformed(const Pose2D& pose) const;         // local to world
    ConvexShape2D InverseTransformed(const Pose2D& pose) const;  // world to local
    Aabb2D Aabb() const;
    bool NearlyEquals(const ConvexShape2D& other) const;

    // Distance between the two surfaces, 0 or less when they overlap. `closestOnA` receives the
    // point of `a`'s surface nearest to `b` (meaningless when they overlap).
    static float Distance(const ConvexShape2D& a, const ConvexShape2D& b, glm::vec2* closestOnA = nullptr);
};
