/*
 * Puts a collider into the world as Box2D fixtures or as an entry in the query-only grid. Place
 * finds the owning body, expresses the shape in that body's space, returns early if the present
 * placement still fits, and otherwise removes it and makes a new one. queryLevel marks a grid
 * entry; body and fixtures mark the other kind, with staticChunk set as well on a shared static
 * body. One routine splits shapes into at most three Box2D pieces, for fixtures and grid ray casts
 * alike.
 */
#include "engine/physics2d/internal/ColliderPlacement2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/BodyPlacement2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"
#include "engine/physics2d/internal/ContactEvents2D.h"
#include "engine/physics2d/internal/Physics2DWorldState.h"

namespace {

// A piece of a collider in Box2D units.
struct Box2DPiece {
    std::array<b2Vec2, 4> vertices{};
    // Picks the form: 1 is a circle, 2 a capsule, and anything else a quad that uses all four
    // vertices and ignores the radius.
    int count = 0;
    float radius = 0.0f;
};

Box2DPiece ToBox2D(const Box2DUnits& units, const ConvexShape2D& shape) {
    Box2DPiece piece;
    for (int i = 0; i < 4; ++i) piece.vertices[i] = ToBox2D(units, shape.vertices[i]);
    piece.count = shape.count;
    piece.radius = shape.radius * units.perSceneUnit;
    return piece;
}

// Box2D welds vertices closer than half a linear slop and refuses a polygon that is left with
// fewer than three; such a box (a cell scaled to nothing) becomes a small circle instead.
bool IsSolidQuad(const Box2DPiece& quad) {
    for (int i = 0; i < 4; ++i)
        if (b2Distance(quad.vertices[i], quad.vertices[(i + 1) % 4]) < b2_linearSlop) return false;
    // Half the cross product of the diagonals is the area: a 2 by 1 box has (2, 1) and (-2, 1),
    // which give 4, so 2. This catches a quad flattened to a line whose corners are still apart.
    const float area = 0.5f * std::abs(b2Cross(quad.vertices[2] - quad.vertices[0], quad.vertices[3] - quad.vertices[1]));
    return area > b2_linearSlop * b2_linearSlop;
}

b2CircleShape CircleShape(b2Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = std::max(radius, 0.0f);
    return circle;
}

b2CircleShape CircleAround(const Box2DPiece& quad) {
    b2Vec2 centre(0.0f, 0.0f);
    // The mean of the corners; the radius then reaches the farthest one, so the circle covers the
    // whole quad.
    for (const b2Vec2& v : quad.vertices) centre += 0.25f * v;
    float radius = 0.0f;
    for (const b2Vec2& v : quad.vertices) radius = std::max(radius, b2Distance(centre, v));
    return CircleShape(centre, radius);
}

// The Box2D shapes of one piece; Box2D has no capsule: a box along the segment with a circle at
// each end.
template <class F>
void ForEachBox2DShape(const Box2DPiece& piece, F&& add) {
    const auto& v = piece.vertices;
    if (piece.count == 1) {
        add(CircleShape(v[0], piece.radius));
    } else if (piece.count == 2) {
        const b2Vec2 axis = v[1] - v[0];
        const float length = axis.Length();
        // Too short to give a usable direction. Half the length is added to the radius so that one
        // circle reaches both ends.
        if (length < b2_linearSlop) {
            add(CircleShape(0.5f * (v[0] + v[1]), piece.radius + 0.5f * length));
        } else {
            add(CircleShape(v[0], piece.radius));
            add(CircleShape(v[1], piece.radius));
            if (piece.radius > b2_linearSlop) {
                // At right angles to the axis and one radius long: axis (4, 0) with radius 1 gives
                // (0, 1). The corners then run counter-clockwise.
                const b2Vec2 side = (piece.radius / length) * b2Vec2(-axis.y, axis.x);
                const b2Vec2 corners[4] = {v[0] - side, v[1] - side, v[1] + side, v[0] + side};
                b2PolygonShape box;
                box.Set(corners, 4);
                add(box);
            }
        }
    } else if (IsSolidQuad(piece)) {
        b2PolygonShape box;
        box.Set(v.data(), 4);
        add(box);
    } else {
        add(CircleAround(piece));
    }
}

}  // namespace

void ColliderPlacement2D::MarkDirty() { world->MarkDirty(*this); }

ConvexShape2D ColliderPlacement2D::WorldShape() const {
    // A grid shape is stored in world space, as is one on a shared static body, so both are
    // returned untouched. A dirty or unplaced collider is asked for its current shape instead,
    // because the stored one may be out of date.
    if (queryLevel >= 0 && !dirty()) return localShape;
    if (!body || dirty()) return collider->CurrentWorldShape();
    return staticChunk >= 0 ? localShape : localShape.Transformed(ToScene(world->units, body->GetTransform()));
}

void ColliderPlacement2D::Place() {
    Rigidbody2D* rigidbody = collider->GetComponentInParent<Rigidbody2D>();
    if (placedRigidbody.get() != rigidbody) placedRigidbody = rigidbody;
    BodyPlacement2D* owner = rigidbody ? rigidbody->placement() : nullptr;
    b2Body* target = owner ? owner->body : nullptr;
    // CreateBody marks the colliders dirty once the body exists, which leads back here.
    if (rigidbody && !target) {
        DestroyFixtures();  // out of the world until its body exists
        return;
    }
    ConvexShape2D shape = collider->CurrentWorldShape();
    // In the body's space the shape stays the same however the body moves, so the comparison below
    // sees just real changes.
    if (target) shape = shape.InverseTransformed(ToScene(world->units, target->GetTransform()));
    const int layer = collider->gameObject().layer();
    // Without a rigidbody, and on a layer that touches no body, queries are the sole use, so the
    // grid is enough.
    const bool queryOnly = !target && world->TouchesNoBody(layer);
    // Rebuilding fixtures would end their contacts and begin new ones, so an unchanged layer,
    // shape, body and sensor flag must return before that.
    if (layer == placedLayer && shape.NearlyEquals(localShape)) {
        if (queryOnly && queryLevel >= 0) return;
        const bool onTarget = target ? body == target : staticChunk >= 0;
        if (fixtureCount > 0 && onTarget && fixtures[0]->IsSensor() == collider->isTrigger()) return;
    }
    // The old placement has to be gone first: CreateFixtures counts on from fixtureCount, and the
    // array holds three.
    DestroyFixtures();
    if (queryOnly) {
        PlaceQueryOnly(shape);
    } else if (target) {
        CreateFixtures(*target, shape);
        world->NoteBodyLayer(layer);
        // The new fixtures made Box2D recompute the mass from their area; this restores the
        // rigidbody's.
        owner->ApplyMass();
        if (target->GetType() != b2_staticBody) target->SetAwake(true);  // so its new contacts are seen
    } else {
        CreateFixtures(world->StaticBodyWithRoom(staticChunk), shape);
        // fixtureCount is known just after CreateFixtures: 1 for a circle or box, up to 3 for a
        // capsule.
        world->ClaimStaticFixtures(staticChunk, fixtureCount);
        // Box2D does not update contacts between a static and a sleeping body, so a sleeper would
        // not notice the new shape.
        world->WakeBodiesTouching(shape.Aabb());
    }
}

void ColliderPlacement2D::CreateFixtures(b2Body& target, const ConvexShape2D& shape) {
    localShape = shape;
    placedLayer = static_cast<int16_t>(collider->gameObject().layer());
    b2FixtureDef def;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.isSensor = collider->isTrigger();
    def.friction = collider->friction();
    def.restitution = collider->bounciness();
    // Weighs the fixtures by area relative to each other; ApplyMass scales the total to the
    // rigidbody's mass.
    def.density = 1.0f;
    def.filter.groupIndex = static_cast<int16>(placedLayer);  // the layer filter reads it
    ContactEvents2D::StampColliderId(def.filter, id);
    // The pieces share one def, so each fixture leads back to this placement. Box2D clones the
    // shape, so the temporary need only last for the call.
    ForEachBox2DShape(ToBox2D(world->units, shape), [&](const b2Shape& piece) {
        def.shape = &piece;
        fixtures[fixtureCount++] = target.CreateFixture(&def);
    });
    body = &target;
}

void ColliderPlacement2D::PlaceQueryOnly(const ConvexShape2D& worldShape) {
    localShape = worldShape;
    placedLayer = static_cast<int16_t>(collider->gameObject().layer());
    queryLevel = world->queryOnly.Insert(ToBox2D(world->units, worldShape.Aabb()), *this);
}

bool ColliderPlacement2D::RayCastQueryOnly(const b2RayCastInput& input, b2RayCastOutput& output) const {
    bool hit = false;
    // The stored shape is already in world space, hence the identity transform. The smallest
    // fraction is the nearest hit, and output is written only when there is one.
    ForEachBox2DShape(ToBox2D(world->units, localShape), [&](const b2Shape& shape) {
        b2RayCastOutput piece;
        if (shape.RayCast(&piece, input, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0) &&
            (!hit || piece.fraction < output.fraction)) {
            output = piece;
            hit = true;
        }
    });
    return hit;
}

void ColliderPlacement2D::DestroyFixtures() {
    if (queryLevel >= 0) {
        // The box is worked out again from localShape, which must therefore stay unchanged while
        // the entry is in the grid.
        world->queryOnly.Remove(queryLevel, ToBox2D(world->units, localShape.Aabb()), *this);
        queryLevel = -1;
        placedLayer = -1;
    }
    if (!body) return;
    b2Body* from = body;
    for (int i = 0; i < fixtureCount; ++i) from->DestroyFixture(fixtures[i]);
    // Has to read staticChunk and fixtureCount before they are reset below.
    if (staticChunk >= 0) world->ReleaseStaticFixtures(staticChunk, fixtureCount);
    fixtures = {};
    fixtureCount = 0;
    body = nullptr;
    staticChunk = -1;
    placedLayer = -1;
    Rigidbody2D* rigidbody = placedRigidbody.get();
    BodyPlacement2D* owner = rigidbody ? rigidbody->placement() : nullptr;
    if (owner && owner->body == from) owner->ApplyMass();
}

void ColliderPlacement2D::ForgetFixtures() {
    // Drops the pointers without destroying anything, as the fixtures go with their body. Clearing
    // them makes the next Place build new ones.
    fixtures = {};
    fixtureCount = 0;
    body = nullptr;
    placedLayer = -1;
    MarkDirty();  // still enabled: it finds its place again
}

void ColliderPlacement2D::ApplyMaterial() {
    for (int i = 0; i < fixtureCount; ++i) {
        // Changed in place, so contacts survive; those that already exist keep the friction and
        // restitution they began with. A grid entry has no fixtures and is skipped.
        fixtures[i]->SetFriction(collider->friction());
        fixtures[i]->SetRestitution(collider->bounciness());
    }
}
