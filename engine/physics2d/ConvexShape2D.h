#pragma once

#include <array>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

// One convex piece of a collider, a point (circle), a segment (capsule) or a quad (box) swept by a
// radius. Queries measure the distance between pieces; Box2D fixtures are built from them.
struct ConvexShape2D {
    std::array<b2Vec2, 4> vertices{};
    int count = 0;
    float radius = 0.0f;

    static ConvexShape2D Circle(b2Vec2 center, float radius);
    static ConvexShape2D Capsule(b2Vec2 a, b2Vec2 b, float radius);
    static ConvexShape2D Quad(const std::array<b2Vec2, 4>& corners);

    ConvexShape2D Transformed(const b2Transform& xf) const;         // local to world
    ConvexShape2D InverseTransformed(const b2Transform& xf) const;  // world to local
    b2AABB Aabb() const;
    bool NearlyEquals(const ConvexShape2D& other) const;

    // Distance between the two surfaces, 0 or less when they overlap. `closestOnA` receives the
    // point of `a`'s surface nearest to `b` (meaningless when they overlap).
    static float Distance(const ConvexShape2D& a, const ConvexShape2D& b, b2Vec2* closestOnA = nullptr);
};
