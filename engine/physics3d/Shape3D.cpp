/*
 * Geometry for trigger and ray tests on two kinds of shape, a segment with a radius and an
 * oriented box. Overlap picks its test by the pair of kinds: segment distance for two round
 * shapes, separating axes for two boxes, a search along the segment for a mix. Touching counts as
 * overlap. Box code works in the box's own frame, reached with the transpose of its axes, so these
 * must be orthonormal. Raycast relies on ClosestPoint returning an inside point unchanged.
 */
#include "engine/physics3d/Shape3D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace {

// Near-zero limit; used on a squared length, it treats segments shorter than 0.001 as points.
constexpr float kEpsilon = 1e-6f;

glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared < kEpsilon) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
}

// Squared distance between segments p1q1 and p2q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDistanceSquared(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) return glm::dot(r, r);
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t follows from
            // it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // A t outside the segment is pinned to that end and s worked out again. For
            // (0,0,0)-(2,0,0) and (1,1,0)-(1,5,0), s is 0.5 and t is -0.25; t becomes 0, s stays
            // 0.5 and the distance is 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(between, between);
}

float PointBoxDistance(glm::vec3 local, glm::vec3 half) {
    // Only the excess beyond each half extent counts: (4, 5, 0) against half 1 leaves (3, 4, 0),
    // so 5. Inside, it is 0.
    return glm::length(glm::max(glm::abs(local) - half, glm::vec3(0.0f)));
}

// The distance to a box is convex along a segment, so a golden-section search converges on it.
float SegmentBoxDistance(glm::vec3 a, glm::vec3 b, const Shape3D& box) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 la = toLocal * (a - box.center), lb = toLocal * (b - box.center);
    auto at = [&](float t) { return PointBoxDistance(la + (lb - la) * t, box.half); };
    constexpr float golden = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // Each round keeps 0.618 of the interval, so about 24 rounds reach 1e-5, well before the limit
    // of 40.
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        if (f1 < f2) {
            // The old x1 lands on the new x2, so its value is reused and one new sample is enough.
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - golden * (hi - lo), f1 = at(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + golden * (hi - lo), f2 = at(x2);
        }
    }
    // The ends are sampled too, since the inner points only come near a minimum that lies at 0 or
    // 1.
    return std::min({at(0.0f), at(1.0f), f1, f2});
}

// Separating axes of two oriented boxes (Gottschalk).
bool BoxesOverlap(const Shape3D& p, const Shape3D& q) {
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(p.axes[i], q.axes[j]);
            // The epsilon covers near-parallel edges, whose cross product is almost zero; rounding
            // there could otherwise report a gap that does not exist.
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    const glm::vec3 d = q.center - p.center;
    const glm::vec3 t(glm::dot(d, p.axes[0]), glm::dot(d, p.axes[1]), glm::dot(d, p.axes[2]));
    // Face axes of p: two aligned boxes of half 1, 2.5 apart on X, exceed their joint reach of
    // about 2 and are separate.
    for (int i = 0; i < 3; ++i) {
        const float rb = q.half[0] * absR[i][0] + q.half[1] * absR[i][1] + q.half[2] * absR[i][2];
        if (std::abs(t[i]) > p.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = p.half[0] * absR[0][j] + p.half[1] * absR[1][j] + p.half[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + q.half[j]) return false;
    }
    // Cross products of one edge from each box: they catch boxes that pass all six face axes yet
    // miss each other edge to edge.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = p.half[i1] * absR[i2][j] + p.half[i2] * absR[i1][j];
            const float rb = q.half[j1] * absR[i][j2] + q.half[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    return true;
}

std::optional<float> RaySphere(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction), c = glm::dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The nearer root: from 5 away, head-on at radius 1, b is -5 and c is 24, giving 4.
    return std::max(0.0f, -b - std::sqrt(discriminant));
}

// The side of an infinite cylinder around ab, kept only between its end caps.
std::optional<float> RayCylinderSide(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, float radius) {
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    if (length < kEpsilon) return std::nullopt;
    const glm::vec3 unit = axis / length, m = origin - a;
    const glm::vec3 dPerp = direction - unit * glm::dot(direction, unit), mPerp = m - unit * glm::dot(m, unit);
    const float qa = glm::dot(dPerp, dPerp), qb = glm::dot(dPerp, mPerp), qc = glm::dot(mPerp, mPerp) - radius * radius;
    // Parallel to the axis, the ray can only enter through the end spheres, which Raycast tests
    // itself.
    if (qa < kEpsilon) return std::nullopt;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    if (t < 0.0f) return std::nullopt;
    const float along = glm::dot(m + direction * t, unit);
    if (along < 0.0f || along > length) return std::nullopt;
    return t;
}

}  // namespace

Shape3D Shape3D::Sphere(glm::vec3 center, float radius) { return Capsule(center, center, radius); }

Shape3D Shape3D::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
    Shape3D shape;
    shape.kind = Kind::Round;
    shape.a = a;
    shape.b = b;
    shape.radius = radius;
    return shape;
}

Shape3D Shape3D::Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 half) {
    Shape3D shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    shape.half = half;
    return shape;
}

Bounds Shape3D::Aabb() const {
    Bounds box;
    if (kind == Kind::Round) {
        box.SetMinMax(glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius));
    } else {
        // Each axis adds its share: a cube of half 1 turned 45 degrees about Y reaches 0.707 +
        // 0.707 = 1.414 along X.
        const glm::vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        box.center = center;
        box.extents = extents;
    }
    return box;
}

glm::vec3 Shape3D::ClosestPoint(glm::vec3 p) const {
    if (kind == Kind::Round) {
        const glm::vec3 q = ClosestOnSegment(a, b, p);
        const float distance = glm::length(p - q);
        return distance <= radius ? p : q + (p - q) * (radius / distance);
    }
    const glm::vec3 local = glm::transpose(axes) * (p - center);
    const glm::vec3 clamped = glm::clamp(local, -half, half);
    // Returns p itself rather than the point turned there and back, whose rounding would break the
    // exact comparison in Raycast.
    return clamped == local ? p : center + axes * clamped;
}

std::optional<Shape3D::Hit> Shape3D::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    if (ClosestPoint(origin) == origin) return std::nullopt;  // starts inside
    std::optional<float> best;
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    if (kind == Kind::Round) {
        // A capsule is the union of two end spheres and a cylinder, so the nearest entry among
        // them is its surface. For a sphere both ends give the same answer and the side gives
        // none.
        keep(RaySphere(origin, direction, a, radius));
        keep(RaySphere(origin, direction, b, radius));
        keep(RayCylinderSide(origin, direction, a, b, radius));
    } else {
        const glm::mat3 toLocal = glm::transpose(axes);
        const glm::vec3 o = toLocal * (origin - center), d = toLocal * direction;
        float enter = 0.0f, leave = maxDistance;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: nothing to divide by, only a check that the origin
            // lies between them.
            if (std::abs(d[i]) < kEpsilon) {
                if (std::abs(o[i]) > half[i]) return std::nullopt;
                continue;
            }
            float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            // The ray is in the box while between all three pairs of faces: from -5 along X at
            // half 1, enter is 4 and leave is 6. A box behind the origin makes leave negative,
            // below enter.
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            if (enter > leave) return std::nullopt;
        }
        best = enter;
    }
    if (!best || *best > maxDistance) return std::nullopt;
    const glm::vec3 point = origin + direction * *best;
    glm::vec3 normal;
    if (kind == Kind::Round) {
        normal = glm::normalize(point - ClosestOnSegment(a, b, point));
    } else {
        // Scaled so that the faces sit at 1: with half (10, 1, 1), the point (5, 1, 0) becomes
        // (0.5, 1, 0) and picks Y. The lower limit keeps a flat box from dividing by 0.
        const glm::vec3 local = glm::transpose(axes) * (point - center) / glm::max(half, glm::vec3(kEpsilon));
        int face = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(local[i]) > std::abs(local[face])) face = i;
        normal = axes[face] * (local[face] < 0.0f ? -1.0f : 1.0f);
    }
    return Hit{*best, normal};
}

bool Shape3D::Overlap(const Shape3D& first, const Shape3D& second) {
    if (first.kind == Kind::Round && second.kind == Kind::Round) {
        const float reach = first.radius + second.radius;
        return SegmentSegmentDistanceSquared(first.a, first.b, second.a, second.b) <= reach * reach;
    }
    if (first.kind == Kind::Box && second.kind == Kind::Box) return BoxesOverlap(first, second);
    const Shape3D& round = first.kind == Kind::Round ? first : second;
    const Shape3D& box = first.kind == Kind::Box ? first : second;
    return SegmentBoxDistance(round.a, round.b, box) <= round.radius;
}
