#include "engine/physics2d/ConvexShape2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

ConvexShape2D ConvexShape2D::Circle(b2Vec2 center, float radius) {
    ConvexShape2D shape;
    shape.vertices[0] = center;
    shape.count = 1;
    shape.radius = radius;
    return shape;
}

ConvexShape2D ConvexShape2D::Capsule(b2Vec2 a, b2Vec2 b, float radius) {
    ConvexShape2D shape;
    shape.vertices[0] = a;
    shape.vertices[1] = b;
    shape.count = 2;
    shape.radius = radius;
    return shape;
}

ConvexShape2D ConvexShape2D::Quad(const std::array<b2Vec2, 4>& corners) {
    ConvexShape2D shape;
    shape.vertices = corners;
    shape.count = 4;
    return shape;
}

ConvexShape2D ConvexShape2D::Transformed(const b2Transform& xf) const {
    ConvexShape2D out = *this;
    for (int i = 0; i < count; ++i) out.vertices[i] = b2Mul(xf, vertices[i]);
    return out;
}

ConvexShape2D ConvexShape2D::InverseTransformed(const b2Transform& xf) const {
    ConvexShape2D out = *this;
    for (int i = 0; i < count; ++i) out.vertices[i] = b2MulT(xf, vertices[i]);
    return out;
}

b2AABB ConvexShape2D::Aabb() const {
    b2AABB box;
    box.lowerBound = box.upperBound = vertices[0];
    for (int i = 1; i < count; ++i) {
        box.lowerBound = b2Min(box.lowerBound, vertices[i]);
        box.upperBound = b2Max(box.upperBound, vertices[i]);
    }
    const b2Vec2 r(radius, radius);
    box.lowerBound -= r;
    box.upperBound += r;
    return box;
}

bool ConvexShape2D::NearlyEquals(const ConvexShape2D& other) const {
    constexpr float tolerance = 1e-5f;
    if (count != other.count || std::abs(radius - other.radius) > tolerance) return false;
    for (int i = 0; i < count; ++i)
        if (b2DistanceSquared(vertices[i], other.vertices[i]) > tolerance * tolerance) return false;
    return true;
}

float ConvexShape2D::Distance(const ConvexShape2D& a, const ConvexShape2D& b, b2Vec2* closestOnA) {
    b2DistanceInput input;
    input.proxyA.Set(a.vertices.data(), a.count, 0.0f);
    input.proxyB.Set(b.vertices.data(), b.count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;  // the radii are applied here, so that cores that touch still count
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (closestOnA) {
        *closestOnA = output.pointA;
        if (output.distance > b2_epsilon) {
            const b2Vec2 towardB = (1.0f / output.distance) * (output.pointB - output.pointA);
            *closestOnA += a.radius * towardB;
        }
    }
    // GJK in floats leaves a few ulps between a point and a shape it lies in, away from the
    // origin; Box2D's own overlap test forgives the same.
    const float distance = output.distance < 10.0f * b2_epsilon ? 0.0f : output.distance;
    return distance - a.radius - b.radius;
}
