/*
 * Keeps a Box2D world in step with the components that joined it. Join gives a component a handle
 * to a pooled record, and changed records collect in `dirty`, `moved` and `moving`. Step drains
 * those lists in a fixed order: transforms and shapes go in, queued moves begin, Box2D steps,
 * moves end, transforms come back, and contact callbacks run last. Static fixtures share chunk
 * bodies, and `bodyLayers` settles which static colliders Box2D needs at all.
 */
#include "engine/physics2d/internal/Physics2DWorldState.h"

#include <cassert>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Debug.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"

namespace {

// Box2D's own filter has 16 category bits; the 32 layers and their matrix live in Physics2D, and
// each fixture carries its layer in the group index, which nothing else here uses.
class LayerFilter final : public b2ContactFilter {
public:
    // Decides by layer alone, which leaves the category and mask bits free to carry collider ids.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Physics2D::LayersCollide(a->GetFilterData().groupIndex, b->GetFilterData().groupIndex);
    }
};

// Takes a record from the free ones, or makes one at an address that stays put.
template <class Record>
Record& NewRecord(std::deque<Record>& records, std::vector<Record*>& free) {
    // Leave resets a record before freeing it, so both paths return a blank one.
    if (free.empty()) return records.emplace_back();
    Record* record = free.back();
    free.pop_back();
    return *record;
}

}  // namespace

Physics2DWorldState::Physics2DWorldState()
    : box2d(ToBox2D(units, Physics2D::gravity())),
      filter(std::make_unique<LayerFilter>()),
      link(std::make_shared<WorldLink2D>(WorldLink2D{this})) {
    // Box2D stores these as raw pointers and takes no ownership, so this state has to hold both
    // objects.
    box2d.SetContactFilter(filter.get());
    box2d.SetContactListener(&events);
    events.SetUnits(&units);
}

// Objects moved to another scene outlive the world: their handles go empty with the link, and
// Box2D takes their bodies and fixtures with it.
Physics2DWorldState::~Physics2DWorldState() { link->state = nullptr; }

Placement2D<ColliderPlacement2D> Physics2DWorldState::Join(Collider2D& collider) {
    ColliderPlacement2D& placed = NewRecord(colliderRecords, freeColliderRecords);
    placed.world = this;
    placed.collider = &collider;
    // A recycled record gets a new id, so a contact stamped with the old one is not taken for the
    // new collider's.
    placed.id = nextColliderId++;
    colliders.Add(placed);
    return {link, &placed};
}

// The lists keep their slot numbers inside the record, so it must leave them before the reset
// wipes those.
void Physics2DWorldState::Leave(ColliderPlacement2D& placed) {
    colliders.Remove(placed);
    dirty.Remove(placed);
    placed = ColliderPlacement2D{};
    freeColliderRecords.push_back(&placed);
}

Placement2D<BodyPlacement2D> Physics2DWorldState::Join(Rigidbody2D& rigidbody) {
    BodyPlacement2D& placed = NewRecord(bodyRecords, freeBodyRecords);
    placed.world = this;
    placed.rigidbody = &rigidbody;
    placed.transform = &rigidbody.transform();
    rigidbodies.Add(placed);
    return {link, &placed};
}

void Physics2DWorldState::Leave(BodyPlacement2D& placed) {
    rigidbodies.Remove(placed);
    moved.Remove(placed);
    // Without this, a body that leaves before the step would have a move begun on its blank
    // record.
    moving.Remove(placed);
    placed = BodyPlacement2D{};
    freeBodyRecords.push_back(&placed);
}

b2Body* Physics2DWorldState::CreateBody(const b2BodyDef& def) {
    // Box2D refuses new bodies inside its step. Where asserts are compiled out the caller gets
    // null and has to cope with it.
    if (box2d.IsLocked()) {
        Debug::LogError("Physics2D: a Rigidbody2D was activated while the world is stepping; its body is made after the step");
        assert(!"Rigidbody2D activated while the Box2D world is locked (inside its step)");
        return nullptr;
    }
    return box2d.CreateBody(&def);
}

// Does not count the fixtures about to be added: the caller claims them with `chunk`. One free
// place is enough to be chosen, so a claim of several can pass the limit, hence the >= tests.
b2Body& Physics2DWorldState::StaticBodyWithRoom(int32_t& chunk) {
    constexpr int perBody = Physics2DWorld::FixturesPerStaticBody;
    if (openChunk >= statics.size() || statics[openChunk].fixtures >= perBody) {
        // Searches from the front, so that places freed in older chunks are used before another
        // body is made.
        openChunk = 0;
        while (openChunk < statics.size() && statics[openChunk].fixtures >= perBody) ++openChunk;
        if (openChunk == statics.size()) {
            b2BodyDef def;
            def.type = b2_staticBody;
            statics.push_back({box2d.CreateBody(&def), 0});
        }
    }
    chunk = static_cast<int32_t>(openChunk);
    return *statics[openChunk].body;
}

void Physics2DWorldState::ReleaseStaticFixtures(int32_t chunk, int count) {
    statics[chunk].fixtures -= count;
    // Moves on to the freed chunk only if the open one is full; otherwise that one goes on
    // filling.
    if (openChunk >= statics.size() || statics[openChunk].fixtures >= Physics2DWorld::FixturesPerStaticBody)
        openChunk = static_cast<size_t>(chunk);
}

void Physics2DWorldState::WakeBodiesTouching(const Aabb2D& box) {
    struct Wake final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* body = fixture->GetBody();
            if (body->GetType() != b2_staticBody && !body->IsAwake()) body->SetAwake(true);
            // True carries the query on; false would end it at the first fixture.
            return true;
        }
    } wake;
    box2d.QueryAABB(&wake, ToBox2D(units, box));
}

bool Physics2DWorldState::TouchesNoBody(int layer) const {
    // With bodies on layers 0 and 3, `bodyLayers` is 0b1001, so a layer whose mask is 0b0110
    // touches none.
    return layer < 0 || layer >= 32 || (Physics2D::GetLayerCollisionMask(layer) & bodyLayers) == 0;
}

void Physics2DWorldState::NoteBodyLayer(int layer) {
    if (layer < 0 || layer >= 32) return;
    const uint32_t bit = 1u << layer;
    // Only the first body on a layer can change the answer for query-only colliders, so later ones
    // skip the scan.
    if (bodyLayers & bit) return;
    bodyLayers |= bit;
    PromoteQueryOnly();
}

void Physics2DWorldState::PromoteQueryOnly() {
    // Colliders are only marked here; SyncTransforms places them.
    for (ColliderPlacement2D* placed : colliders.items())
        if (placed->queryLevel >= 0 && !TouchesNoBody(placed->placedLayer)) MarkDirty(*placed);
}

void Physics2DWorldState::Step(float dt, int velocityIterations, int positionIterations) {
    SyncTransforms();
    // Keeps the records taken, so that each BeginMove gets its EndMove after the step.
    const std::vector<BodyPlacement2D*> queued = moving.TakeAll();
    for (BodyPlacement2D* placed : queued) placed->BeginMove(dt);
    box2d.Step(dt, velocityIterations, positionIterations);
    for (BodyPlacement2D* placed : queued) placed->EndMove();
    PullTransforms();
    // The world is unlocked and transforms are current by now, so callbacks may create and destroy
    // bodies.
    events.Deliver();
}

void Physics2DWorldState::SyncTransforms() {
    if (!moved.empty())
        for (BodyPlacement2D* placed : moved.TakeAll()) placed->PushTransform();
    // Placing a body's collider can send query-only colliders back to Box2D before this step.
    while (!dirty.empty())
        for (ColliderPlacement2D* placed : dirty.TakeAll()) placed->Place();
}

void Physics2DWorldState::PullTransforms() {
    pullingTransforms = true;
    for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody) continue;
        // The cast checks nothing: a body that is not static must carry null or a BodyPlacement2D
        // here.
        if (auto* placed = reinterpret_cast<BodyPlacement2D*>(body->GetUserData().pointer)) placed->PullTransform();
    }
    pullingTransforms = false;
}
