#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Placement2D.h"
#include "engine/physics2d/SlotList.h"
#include "engine/physics2d/internal/BodyPlacement2D.h"
#include "engine/physics2d/internal/ColliderPlacement2D.h"
#include "engine/physics2d/internal/ContactEvents2D.h"
#include "engine/physics2d/internal/QueryOnlyGrid2D.h"

class Collider2D;
class Rigidbody2D;

// Everything a Physics2DWorld keeps of Box2D: the b2World, the records of the colliders and
// bodies that joined it, and the lists of those that changed since the last step. Records live
// here, at addresses that stay put, until their component leaves; the components hold handles.
struct Physics2DWorldState {
    struct StaticChunk {
        b2Body* body = nullptr;
        int fixtures = 0;
    };

    Physics2DWorldState();
    ~Physics2DWorldState();
    Physics2DWorldState(const Physics2DWorldState&) = delete;
    Physics2DWorldState& operator=(const Physics2DWorldState&) = delete;

    Placement2D<ColliderPlacement2D> Join(Collider2D& collider);
    void Leave(ColliderPlacement2D& placed);
    void MarkDirty(ColliderPlacement2D& placed) { dirty.Add(placed); }
    Placement2D<BodyPlacement2D> Join(Rigidbody2D& rigidbody);
    void Leave(BodyPlacement2D& placed);
    void MarkMoved(BodyPlacement2D& placed) { moved.Add(placed); }
    void QueueMove(BodyPlacement2D& placed) { moving.Add(placed); }

    // Null, with an error, while the world is stepping.
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body) { box2d.DestroyBody(body); }
    b2Body& StaticBodyWithRoom(int32_t& chunk);
    void ClaimStaticFixtures(int32_t chunk, int count) { statics[chunk].fixtures += count; }
    void ReleaseStaticFixtures(int32_t chunk, int count);
    // Box2D updates a contact only while one side is awake, and a static fixture never is: a
    // static collider placed onto a sleeping body would touch it unseen.
    void WakeBodiesTouching(const Aabb2D& box);
    // A static collider on a layer that no body's layer collides with needs no Box2D fixture.
    bool TouchesNoBody(int layer) const;
    // Once a layer has had a body it keeps counting, so colliders do not move in and out of Box2D.
    void NoteBodyLayer(int layer);
    void PromoteQueryOnly();

    void Step(float dt, int velocityIterations, int positionIterations);
    void SyncTransforms();
    void PullTransforms();

    Box2DUnits units;
    b2World box2d;
    std::unique_ptr<b2ContactFilter> filter;
    ContactEvents2D events;
    QueryOnlyGrid2D queryOnly;
    uint32_t bodyLayers = 0;
    std::vector<StaticChunk> statics;
    size_t openChunk = 0;
    std::shared_ptr<WorldLink2D> link;
    std::deque<ColliderPlacement2D> colliderRecords;
    std::vector<ColliderPlacement2D*> freeColliderRecords;
    std::deque<BodyPlacement2D> bodyRecords;
    std::vector<BodyPlacement2D*> freeBodyRecords;
    SlotList<ColliderPlacement2D, &ColliderPlacement2D::registeredSlot> colliders;
    SlotList<ColliderPlacement2D, &ColliderPlacement2D::dirtySlot> dirty;
    SlotList<BodyPlacement2D, &BodyPlacement2D::registeredSlot> rigidbodies;
    SlotList<BodyPlacement2D, &BodyPlacement2D::movedSlot> moved;
    SlotList<BodyPlacement2D, &BodyPlacement2D::moveSlot> moving;
    uint32_t nextColliderId = 1;
    uint32_t queryStamp = 0;
    bool pullingTransforms = false;
};
