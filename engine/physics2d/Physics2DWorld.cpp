#include "engine/physics2d/Physics2DWorld.h"

#include <cassert>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Debug.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Physics2D.h"

namespace {

Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Box2D's own filter has 16 category bits; the 32 layers and their matrix live in Physics2D, and
// each fixture carries its layer in the group index, which nothing else here uses.
class LayerFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Physics2D::LayersCollide(a->GetFilterData().groupIndex, b->GetFilterData().groupIndex);
    }
};

}  // namespace

Physics2DWorld::Physics2DWorld(Scene&)
    : _world(_units.ToBox2D(Physics2D::gravity())), _filter(std::make_unique<LayerFilter>()) {
    _world.SetContactFilter(_filter.get());
    _world.SetContactListener(&_events);
    _events.SetUnits(&_units);
}

bool Physics2DWorld::SetUnits(float perSceneUnit) {
    if (perSceneUnit == _units.perSceneUnit) return true;
    if (!_rigidbodies.empty() || !_colliders.empty() || _world.GetBodyCount() > 0) {
        Debug::LogWarning("Physics2DWorld: the scale of a world that holds bodies stays " +
                          std::to_string(_units.perSceneUnit));
        return false;
    }
    _units.perSceneUnit = perSceneUnit;
    _world.SetGravity(_units.ToBox2D(Physics2D::gravity()));
    return true;
}

Physics2DWorld::~Physics2DWorld() {
    // Objects moved to another scene outlive this world: they leave it without touching Box2D.
    for (Collider2D* collider : _colliders.TakeAll()) {
        collider->transform().RemoveWatcher(collider);
        collider->_fixtures = {};
        collider->_fixtureCount = 0;
        collider->_body = nullptr;
        collider->_staticChunk = -1;
        collider->_queryLevel = -1;
        collider->_world = nullptr;
    }
    for (Rigidbody2D* body : _rigidbodies.TakeAll()) {
        body->transform().RemoveWatcher(body);
        body->_body = nullptr;
        body->_world = nullptr;
    }
    _dirty.TakeAll();
    _moved.TakeAll();
    _moving.TakeAll();
}

Physics2DWorld& Physics2DWorld::Of(const GameObject& object) { return object.scene()->System<Physics2DWorld>(); }

void Physics2DWorld::FixedStep(float dt) {
    SyncTransforms();
    const std::vector<Rigidbody2D*> moving = _moving.TakeAll();
    for (Rigidbody2D* body : moving) body->BeginMove(dt);
    _world.Step(dt, VelocityIterations, PositionIterations);
    for (Rigidbody2D* body : moving) body->EndMove();
    PullTransforms();
    _events.Deliver();
}

void Physics2DWorld::SyncTransforms() {
    if (!_moved.empty())
        for (Rigidbody2D* body : _moved.TakeAll()) body->PushTransformToBody();
    // Placing a body's collider can send query-only colliders back to Box2D before this step.
    while (!_dirty.empty())
        for (Collider2D* collider : _dirty.TakeAll()) collider->Place();
}

void Physics2DWorld::PullTransforms() {
    _pullingTransforms = true;
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody) continue;
        if (auto* rigidbody = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer))
            rigidbody->PullTransformFromBody();
    }
    _pullingTransforms = false;
}

void Physics2DWorld::Register(Collider2D& collider) {
    collider._world = this;
    collider._id = _nextColliderId++;
    _colliders.Add(collider);
}

void Physics2DWorld::Unregister(Collider2D& collider) {
    _colliders.Remove(collider);
    _dirty.Remove(collider);
    collider._world = nullptr;
    collider._placedRigidbody.reset();
}

void Physics2DWorld::Unregister(Rigidbody2D& body) {
    _rigidbodies.Remove(body);
    _moved.Remove(body);
    _moving.Remove(body);
}

b2Body* Physics2DWorld::CreateBody(const b2BodyDef& def) {
    if (_world.IsLocked()) {
        Debug::LogError("Physics2D: a Rigidbody2D was activated while the world is stepping; its body is made after the step");
        assert(!"Rigidbody2D activated while the Box2D world is locked (inside its step)");
        return nullptr;
    }
    return _world.CreateBody(&def);
}

void Physics2DWorld::DestroyBody(b2Body* body) { _world.DestroyBody(body); }

b2Body& Physics2DWorld::StaticBodyWithRoom(int32_t& chunk) {
    if (_openChunk >= _statics.size() || _statics[_openChunk].fixtures >= FixturesPerStaticBody) {
        _openChunk = 0;
        while (_openChunk < _statics.size() && _statics[_openChunk].fixtures >= FixturesPerStaticBody) ++_openChunk;
        if (_openChunk == _statics.size()) {
            b2BodyDef def;
            def.type = b2_staticBody;
            _statics.push_back({_world.CreateBody(&def), 0});
        }
    }
    chunk = static_cast<int32_t>(_openChunk);
    return *_statics[_openChunk].body;
}

void Physics2DWorld::ReleaseStaticFixtures(int32_t chunk, int count) {
    StaticChunk& released = _statics[chunk];
    released.fixtures -= count;
    if (_openChunk >= _statics.size() || _statics[_openChunk].fixtures >= FixturesPerStaticBody)
        _openChunk = static_cast<size_t>(chunk);
}

void Physics2DWorld::WakeBodiesTouching(const b2AABB& box) {
    struct Wake final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* body = fixture->GetBody();
            if (body->GetType() != b2_staticBody && !body->IsAwake()) body->SetAwake(true);
            return true;
        }
    } wake;
    _world.QueryAABB(&wake, _units.ToBox2D(box));
}

void Physics2DWorld::NoteBodyLayer(int layer) {
    if (layer < 0 || layer >= 32) return;
    const uint32_t bit = 1u << layer;
    if (_bodyLayers & bit) return;
    _bodyLayers |= bit;
    PromoteQueryOnly();
}

void Physics2DWorld::PromoteQueryOnly() {
    for (Collider2D* collider : _colliders.items())
        if (collider->_queryLevel >= 0 && !TouchesNoBody(collider->_placedLayer)) MarkDirty(*collider);
}

void Physics2DWorld::Overlap(const ConvexShape2D& shape, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out) {
    SyncTransforms();
    if (++_queryStamp == 0) ++_queryStamp;
    const uint32_t stamp = _queryStamp;
    auto consider = [&](Collider2D& collider) {
        if (collider._queryStamp == stamp) return;  // a capsule's other fixtures
        collider._queryStamp = stamp;
        if (!LayerMask(mask).Contains(collider.gameObject().layer())) return;
        if (collider.isTrigger() && !hitTriggers) return;
        if (ConvexShape2D::Distance(collider.WorldShape(), shape) <= 0.0f) out.push_back(&collider);
    };
    struct Query final : b2QueryCallback {
        decltype(consider)* report;
        bool ReportFixture(b2Fixture* fixture) override {
            (*report)(ColliderOf(fixture));
            return true;
        }
    } query;
    query.report = &consider;
    const b2AABB box = shape.Aabb();
    _world.QueryAABB(&query, _units.ToBox2D(box));
    _queryOnly.Query(box, consider);
}

std::optional<Physics2DWorld::RayHit> Physics2DWorld::Raycast(b2Vec2 from, b2Vec2 to, uint32_t mask, bool hitTriggers) {
    SyncTransforms();
    if (b2DistanceSquared(from, to) <= b2_epsilon * b2_epsilon) return std::nullopt;
    struct Ray final : b2RayCastCallback {
        std::optional<RayHit> hit;
        uint32_t mask;
        bool hitTriggers;
        Box2DUnits units;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D& collider = ColliderOf(fixture);
            if (!LayerMask(mask).Contains(collider.gameObject().layer())) return -1.0f;
            if (collider.isTrigger() && !hitTriggers) return -1.0f;
            hit = RayHit{&collider, units.FromBox2D(point), normal, fraction};
            return fraction;  // only nearer hits from now on
        }
    } ray;
    ray.mask = mask;
    ray.hitTriggers = hitTriggers;
    ray.units = _units;
    _world.RayCast(&ray, _units.ToBox2D(from), _units.ToBox2D(to));
    b2RayCastInput input{from, to, ray.hit ? ray.hit->fraction : 1.0f};
    _queryOnly.RayCast(input, [&](const b2RayCastInput& clipped, Collider2D& collider) {
        if (!LayerMask(mask).Contains(collider.gameObject().layer())) return clipped.maxFraction;
        if (collider.isTrigger() && !hitTriggers) return clipped.maxFraction;
        b2RayCastOutput output;
        if (!collider.RayCastQueryOnly(clipped, output)) return clipped.maxFraction;
        ray.hit = RayHit{&collider, from + output.fraction * (to - from), output.normal, output.fraction};
        return output.fraction;
    });
    return ray.hit;
}

Physics2DWorld::Census Physics2DWorld::census() const {
    Census held;
    held.bodies = _world.GetBodyCount();
    held.fixtures = _world.GetProxyCount();
    held.contacts = _world.GetContactCount();
    for (const b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
        held.awakeBodies += body->GetType() != b2_staticBody && body->IsAwake();
    for (const b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext())
        held.touching += contact->IsTouching();
    return held;
}

void Physics2DWorld::RefilterAll() {
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    PromoteQueryOnly();
}
