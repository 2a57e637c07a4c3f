/*
 * Builds convex pieces, moves them between local and world space, and measures the gap between two
 * of them. A piece is a core of points plus a radius, and the two are handled apart: moves turn
 * just the points, while boxes and distances account for the radius at the end. Only the first
 * `count` vertices take part in the calculations.
 */
#include "engine/physics2d/ConvexShape2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>
#include <glm/common.hpp>

ConvexShape2D ConvexShape2D::Circle(glm::vec2 center, float radius) {
    ConvexShape2D shape;
    shape.vertices[0] = center;
    shape.count = 1;
    shape.radius = radius;
    return shape;
}

ConvexShape2D ConvexShape2D::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    ConvexShape2D shape;
    shape.vertices[0] = a;
    shape.vertices[1] = b;
    shape.count = 2;
    shape.radius = radius;
    return shape;
}

ConvexShape2D ConvexShape2D::Quad(const std::array<glm::vec2, 4>& corners) {
    ConvexShape2D shape;
    shape.vertices = corners;
    shape.count = 4;
    return shape;
}

// The turn comes before the shift: with cos 0, sin 1 and position (5, 0), the point (1, 0) lands
// on (5, 1).
ConvexShape2D ConvexShape2D::Transformed(const Pose2D& pose) const {
    ConvexShape2D out = *this;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 v = vertices[i];
        out.vertices[i] = {pose.cos * v.x - pose.sin * v.y + pose.position.x, pose.sin * v.x + pose.cos * v.y + pose.position.y};
    }
    return out;
}

// Undoes `Transformed` in reverse order, shift first and then the opposite turn, so (5, 1) comes
// back to (1, 0). This relies on cos and sin describing a pure rotation.
ConvexShape2D ConvexShape2D::InverseTransformed(const Pose2D& pose) const {
    ConvexShape2D out = *this;
    for (int i = 0; i < count; ++i) {
        const float px = vertices[i].x - pose.position.x, py = vertices[i].y - pose.position.y;
        out.vertices[i] = {pose.cos * px + pose.sin * py, -pose.sin * px + pose.cos * py};
    }
    return out;
}

// Needs at least one vertex, since the box starts from the first without looking at `count`.
Aabb2D ConvexShape2D::Aabb() const {
    Aabb2D box{vertices[0], vertices[0]};
    for (int i = 1; i < count; ++i) {
        box.min = glm::min(box.min, vertices[i]);
        box.max = glm::max(box.max, vertices[i]);
    }
    box.min -= glm::vec2(radius);
    box.max += glm::vec2(radius);
    return box;
}

// Vertices are compared in order, so the same quad begun at another corner counts as different.
bool ConvexShape2D::NearlyEquals(const ConvexShape2D& other) const {
    constexpr float tolerance = 1e-5f;
    if (count != other.count || std::abs(radius - other.radius) > tolerance) return false;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 d = vertices[i] - other.vertices[i];
        if (d.x * d.x + d.y * d.y > tolerance * tolerance) return false;
    }
    return true;
}

float ConvexShape2D::Distance(const ConvexShape2D& a, const ConvexShape2D& b, glm::vec2* closestOnA) {
    // Box2D's GJK as plain geometry: the points stay in scene units and never reach a world.
    b2Vec2 pointsA[4], pointsB[4];
    for (int i = 0; i < a.count; ++i) pointsA[i] = {a.vertices[i].x, a.vertices[i].y};
    for (int i = 0; i < b.count; ++i) pointsB[i] = {b.vertices[i].x, b.vertices[i].y};
    b2DistanceInput input;
    input.proxyA.Set(pointsA, a.count, 0.0f);
    input.proxyB.Set(pointsB, b.count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;  // the radii are applied here, so that cores that touch still count
    b2SimplexCache cache;
    // Box2D leaves this field uninitialised; zero tells GJK to start afresh rather than from a
    // stored simplex.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (closestOnA) {
        b2Vec2 closest = output.pointA;
        // Cores that touch give no direction to normalise, so the point then stays on the core and
        // the division by zero is avoided.
        if (output.distance > b2_epsilon) {
            const b2Vec2 towardB = (1.0f / output.distance) * (output.pointB - output.pointA);
            closest += a.radius * towardB;
        }
        *closestOnA = {closest.x, closest.y};
    }
    // GJK in floats leaves a few ulps between a point and a shape it lies in, away from the
    // origin; Box2D's own overlap test forgives the same.
    const float distance = output.distance < 10.0f * b2_epsilon ? 0.0f : output.distance;
    // Circles of radius 1 and 2 with centres 2.5 apart give -0.5, an overlap.
    return distance - a.radius - b.radius;
}
