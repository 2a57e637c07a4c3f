#pragma once

#include <array>
#include <cstdint>

#include <box2d/b2_collision.h>

#include "engine/core/Ref.h"
#include "engine/physics2d/ConvexShape2D.h"

class b2Body;
class b2Fixture;
class Collider2D;
class Rigidbody2D;
struct Physics2DWorldState;

// Where a world has put one of its enabled colliders: fixtures on a body (its Rigidbody2D's, or
// a shared static one), or a box in the query-only grid. The world owns it; the collider holds a
// handle. Box2D's fixtures point here.
struct ColliderPlacement2D {
    Physics2DWorldState* world = nullptr;
    Collider2D* collider = nullptr;
    Ref<Rigidbody2D> placedRigidbody;
    b2Body* body = nullptr;
    std::array<b2Fixture*, 3> fixtures{};
    int16_t placedLayer = -1;
    uint8_t fixtureCount = 0;
    ConvexShape2D localShape;  // in the body's space; in the world's when static or query-only
    int32_t registeredSlot = -1;
    int32_t dirtySlot = -1;
    int32_t staticChunk = -1;
    int32_t queryLevel = -1;
    uint32_t id = 0;
    uint32_t queryStamp = 0;

    bool dirty() const { return dirtySlot >= 0; }
    void MarkDirty();
    // Puts the fixtures where the shape is now, on the right body; cheap when nothing changed.
    void Place();
    void DestroyFixtures();
    // The body went away with our fixtures on it.
    void ForgetFixtures();
    // Where the shape is in the world now: as placed, or from the transform when it moved since.
    ConvexShape2D WorldShape() const;
    // A ray in Box2D units against a collider of the query-only grid.
    bool RayCastQueryOnly(const b2RayCastInput& input, b2RayCastOutput& output) const;
    void ApplyMaterial();

private:
    void CreateFixtures(b2Body& target, const ConvexShape2D& shape);
    void PlaceQueryOnly(const ConvexShape2D& worldShape);
};
