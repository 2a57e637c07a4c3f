/*
 * Runs one scene's Box2D world and translates between scene units and Box2D's own. Queries first
 * bring moved transforms up to date, then search two places: the Box2D world and the separate
 * query-only set. Both searches feed one result, so filtering, duplicates and nearest-hit rules
 * hold across the two. Box2D's broad phase only proposes overlap candidates by their boxes; the
 * exact test is made on the shapes in scene units.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Debug.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"
#include "engine/physics2d/internal/Physics2DWorldState.h"

namespace {

// Every fixture in this world must carry its placement's address in its user data, as nothing here
// checks for null or another type.
ColliderPlacement2D& PlacementOf(b2Fixture* fixture) {
    return *reinterpret_cast<ColliderPlacement2D*>(fixture->GetUserData().pointer);
}

bool Wanted(const Collider2D& collider, uint32_t mask, bool hitTriggers) {
    return LayerMask(mask).Contains(collider.gameObject().layer()) && (hitTriggers || !collider.isTrigger());
}

}  // namespace

Physics2DWorld::Physics2DWorld(Scene&) : _state(std::make_unique<Physics2DWorldState>()) {}

// Defined here, where the state's type is complete, because `unique_ptr` needs that to delete it.
Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld& Physics2DWorld::Of(const GameObject& object) { return object.scene()->System<Physics2DWorld>(); }

const Box2DUnits& Physics2DWorld::units() const { return _state->units; }

bool Physics2DWorld::SetUnits(float perSceneUnit) {
    Physics2DWorldState& s = *_state;
    // Asking for the current scale succeeds even when bodies exist, as nothing has to change.
    if (perSceneUnit == s.units.perSceneUnit) return true;
    // Bodies and fixtures already built would keep coordinates in the old scale.
    if (!s.rigidbodies.empty() || !s.colliders.empty() || s.box2d.GetBodyCount() > 0) {
        Debug::LogWarning("Physics2DWorld: the scale of a world that holds bodies stays " +
                          std::to_string(s.units.perSceneUnit));
        return false;
    }
    s.units.perSceneUnit = perSceneUnit;
    // Box2D holds gravity in its own units, so it has to be converted again with the new scale.
    SetGravity(Physics2D::gravity());
    return true;
}

void Physics2DWorld::SetGravity(glm::vec2 gravity) { _state->box2d.SetGravity(ToBox2D(_state->units, gravity)); }

void Physics2DWorld::FixedStep(float dt) { _state->Step(dt, VelocityIterations, PositionIterations); }

void Physics2DWorld::SyncTransforms() { _state->SyncTransforms(); }

void Physics2DWorld::Overlap(const ConvexShape2D& shape, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out) {
    Physics2DWorldState& s = *_state;
    s.SyncTransforms();
    // Gives each query its own number without having to clear marks on the placements; 0 is
    // skipped when the counter wraps.
    if (++s.queryStamp == 0) ++s.queryStamp;
    const uint32_t stamp = s.queryStamp;
    auto consider = [&](ColliderPlacement2D& placed) {
        if (placed.queryStamp == stamp) return;  // a capsule's other fixtures
        // Marked before the filter and the distance test, so a rejected capsule is not tested
        // again for its other fixtures.
        placed.queryStamp = stamp;
        if (!Wanted(*placed.collider, mask, hitTriggers)) return;
        // A distance of exactly 0 is accepted, so shapes that just touch count as overlapping.
        if (ConvexShape2D::Distance(placed.WorldShape(), shape) <= 0.0f) out.push_back(placed.collider);
    };
    struct Query final : b2QueryCallback {
        decltype(consider)* report;
        bool ReportFixture(b2Fixture* fixture) override {
            (*report)(PlacementOf(fixture));
            // True keeps the query going; false would end it at the first fixture.
            return true;
        }
    } query;
    query.report = &consider;
    const b2AABB box = ToBox2D(s.units, shape.Aabb());
    s.box2d.QueryAABB(&query, box);
    // The same `consider` serves both searches, so one stamp rules out duplicates across them.
    s.queryOnly.Query(box, consider);
}

std::optional<Physics2DWorld::RayHit> Physics2DWorld::Raycast(glm::vec2 from, glm::vec2 to, uint32_t mask,
                                                              bool hitTriggers) {
    Physics2DWorldState& s = *_state;
    s.SyncTransforms();
    const glm::vec2 along = to - from;
    // Box2D asserts on a ray without length, so one no longer than its epsilon is a miss.
    if (along.x * along.x + along.y * along.y <= b2_epsilon * b2_epsilon) return std::nullopt;
    struct Ray final : b2RayCastCallback {
        std::optional<RayHit> hit;
        uint32_t mask;
        bool hitTriggers;
        Box2DUnits units;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D& collider = *PlacementOf(fixture).collider;
            // To Box2D -1 means to ignore this fixture and carry on with the ray at its present
            // length.
            if (!Wanted(collider, mask, hitTriggers)) return -1.0f;
            hit = RayHit{&collider, ToScene(units, point), {normal.x, normal.y}, fraction};
            // Box2D reports fixtures in no particular order, but clipping the ray at each hit
            // leaves the nearest one stored last.
            return fraction;  // only nearer hits from now on
        }
    } ray;
    ray.mask = mask;
    ray.hitTriggers = hitTriggers;
    ray.units = s.units;
    const b2Vec2 start = ToBox2D(s.units, from), end = ToBox2D(s.units, to);
    s.box2d.RayCast(&ray, start, end);
    // The second search starts from the ray already clipped by the first, so a query-only collider
    // replaces the hit only when it lies no farther away.
    const b2RayCastInput input{start, end, ray.hit ? ray.hit->fraction : 1.0f};
    s.queryOnly.RayCast(input, [&](const b2RayCastInput& clipped, ColliderPlacement2D& placed) {
        // Returning the unchanged limit passes over this collider without shortening the ray.
        if (!Wanted(*placed.collider, mask, hitTriggers)) return clipped.maxFraction;
        b2RayCastOutput output;
        if (!placed.RayCastQueryOnly(clipped, output)) return clipped.maxFraction;
        // The point is worked out from the scene-unit ends and needs no conversion: from (0, 0)
        // along (10, 0), a fraction of 0.3 gives (3, 0).
        ray.hit = RayHit{placed.collider, from + output.fraction * along, {output.normal.x, output.normal.y}, output.fraction};
        return output.fraction;
    });
    return ray.hit;
}

void Physics2DWorld::RefilterAll() {
    // `Refilter` flags a fixture's contacts and touches its proxies, so pairs are dropped or found
    // when Box2D next updates its contacts, not during this call.
    for (b2Body* body = _state->box2d.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    // Query-only placements are not reached by the walk over the fixtures, so the state deals with
    // them separately.
    _state->PromoteQueryOnly();
}

// Walks all bodies and contacts, so its cost grows with the world, unlike `bodyCount`, which reads
// a stored number.
Physics2DWorld::Census Physics2DWorld::census() const {
    const b2World& world = _state->box2d;
    Census held;
    held.bodies = world.GetBodyCount();
    held.fixtures = world.GetProxyCount();
    held.contacts = world.GetContactCount();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        held.awakeBodies += body->GetType() == b2_dynamicBody && body->IsAwake();
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        held.touching += contact->IsTouching();
    return held;
}

int Physics2DWorld::bodyCount() const { return _state->box2d.GetBodyCount(); }
int Physics2DWorld::staticBodyCount() const { return static_cast<int>(_state->statics.size()); }
// True while Box2D is inside its step, when bodies and fixtures must not be created or destroyed.
bool Physics2DWorld::locked() const { return _state->box2d.IsLocked(); }
