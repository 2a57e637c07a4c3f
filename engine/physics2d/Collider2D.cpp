#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

constexpr PhysicsMaterial2D DefaultMaterial{};

// Box2D welds vertices closer than half a linear slop and refuses a polygon that is left with
// fewer than three; such a box (a cell scaled to nothing) becomes a small circle instead.
bool IsSolidQuad(const ConvexShape2D& quad) {
    for (int i = 0; i < 4; ++i)
        if (b2Distance(quad.vertices[i], quad.vertices[(i + 1) % 4]) < b2_linearSlop) return false;
    const float area = 0.5f * std::abs(b2Cross(quad.vertices[2] - quad.vertices[0], quad.vertices[3] - quad.vertices[1]));
    return area > b2_linearSlop * b2_linearSlop;
}

b2CircleShape CircleShape(b2Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = std::max(radius, 0.0f);
    return circle;
}

b2CircleShape CircleAround(const ConvexShape2D& quad) {
    b2Vec2 centre(0.0f, 0.0f);
    for (const b2Vec2& v : quad.vertices) centre += 0.25f * v;
    float radius = 0.0f;
    for (const b2Vec2& v : quad.vertices) radius = std::max(radius, b2Distance(centre, v));
    return CircleShape(centre, radius);
}

// The Box2D shapes of one piece; Box2D has no capsule: a box along the segment with a circle at
// each end.
template <class F>
void ForEachBox2DShape(const ConvexShape2D& piece, F&& add) {
    const auto& v = piece.vertices;
    if (piece.count == 1) {
        add(CircleShape(v[0], piece.radius));
    } else if (piece.count == 2) {
        const b2Vec2 axis = v[1] - v[0];
        const float length = axis.Length();
        if (length < b2_linearSlop) {
            add(CircleShape(0.5f * (v[0] + v[1]), piece.radius + 0.5f * length));
        } else {
            add(CircleShape(v[0], piece.radius));
            add(CircleShape(v[1], piece.radius));
            if (piece.radius > b2_linearSlop) {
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

Collider2D::~Collider2D() {
    if (_world) {
        DestroyFixtures();
        _world->Unregister(*this);
    }
}

void Collider2D::OnEnable() {
    Physics2DWorld& world = Physics2DWorld::Of(gameObject());
    world.Register(*this);
    transform().AddWatcher(this);
    world.MarkDirty(*this);  // placed at the next step or query, once the new object is laid out
}

void Collider2D::OnDisable() {
    if (!_world) return;
    transform().RemoveWatcher(this);
    DestroyFixtures();
    _world->Unregister(*this);
}

void Collider2D::OnTransformChanged(Transform&) {
    if (_world && !_world->pullingTransforms()) _world->MarkDirty(*this);
}

void Collider2D::MarkShapeChanged() {
    if (_world) _world->MarkDirty(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeChanged();
}

void Collider2D::SetOffset(glm::vec2 offset) {
    _offset = offset;
    MarkShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    _material = material;
    ApplyMaterial();
}

float Collider2D::friction() const { return _material.value_or(DefaultMaterial).friction; }
float Collider2D::bounciness() const { return _material.value_or(DefaultMaterial).bounciness; }

Rigidbody2D* Collider2D::FindRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (_world && _dirtySlot < 0) return _placedRigidbody.get();
    return FindRigidbody();
}

ConvexShape2D Collider2D::CurrentWorldShape() const { return BuildWorldShape(transform().localToWorldMatrix()); }

ConvexShape2D Collider2D::WorldShape() const {
    if (_queryLevel >= 0 && _dirtySlot < 0) return _localShape;
    if (!_body || _dirtySlot >= 0) return CurrentWorldShape();
    return _staticChunk >= 0 ? _localShape : _localShape.Transformed(_world->units().FromBox2D(_body->GetTransform()));
}

Bounds Collider2D::bounds() const {
    const b2AABB box = WorldShape().Aabb();
    const b2Vec2 centre = box.GetCenter(), extents = box.GetExtents();
    Bounds result;
    result.center = {centre.x, centre.y, transform().position().z};
    result.extents = {extents.x, extents.y, 0.0f};
    return result;
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 position) const {
    b2Vec2 closest;
    const float distance =
        ConvexShape2D::Distance(WorldShape(), ConvexShape2D::Circle({position.x, position.y}, 0.0f), &closest);
    if (distance <= 0.0f) return position;
    return {closest.x, closest.y};
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    return ConvexShape2D::Distance(WorldShape(), ConvexShape2D::Circle({point.x, point.y}, 0.0f)) <= 0.0f;
}

void Collider2D::Place() {
    Rigidbody2D* rigidbody = FindRigidbody();
    if (_placedRigidbody.get() != rigidbody) _placedRigidbody = rigidbody;
    b2Body* target = rigidbody ? rigidbody->_body : nullptr;
    if (rigidbody && !target) {
        DestroyFixtures();  // out of the world until its body exists
        return;
    }
    ConvexShape2D shape = CurrentWorldShape();
    if (target) shape = shape.InverseTransformed(_world->units().FromBox2D(target->GetTransform()));
    const int layer = gameObject().layer();
    const bool queryOnly = !target && _world->TouchesNoBody(layer);
    if (layer == _placedLayer && shape.NearlyEquals(_localShape)) {
        if (queryOnly && _queryLevel >= 0) return;
        const bool onTarget = target ? _body == target : _staticChunk >= 0;
        if (_fixtureCount > 0 && onTarget && _fixtures[0]->IsSensor() == _isTrigger) return;
    }
    DestroyFixtures();
    if (queryOnly) {
        PlaceQueryOnly(shape);
    } else if (target) {
        CreateFixtures(*target, shape);
        _world->NoteBodyLayer(layer);
        rigidbody->ApplyMass();
        if (target->GetType() != b2_staticBody) target->SetAwake(true);  // so its new contacts are seen
    } else {
        CreateFixtures(_world->StaticBodyWithRoom(_staticChunk), shape);
        _world->ClaimStaticFixtures(_staticChunk, _fixtureCount);
        _world->WakeBodiesTouching(shape.Aabb());
    }
}

void Collider2D::CreateFixtures(b2Body& body, const ConvexShape2D& localShape) {
    _localShape = localShape;
    _placedLayer = static_cast<int16_t>(gameObject().layer());
    b2FixtureDef def;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.isSensor = _isTrigger;
    def.friction = friction();
    def.restitution = bounciness();
    def.density = 1.0f;
    def.filter.groupIndex = static_cast<int16>(_placedLayer);  // the layer filter reads it
    ContactEvents2D::StampColliderId(def.filter, _id);
    ForEachBox2DShape(_world->units().ToBox2D(localShape), [&](const b2Shape& shape) {
        def.shape = &shape;
        _fixtures[_fixtureCount++] = body.CreateFixture(&def);
    });
    _body = &body;
}

void Collider2D::PlaceQueryOnly(const ConvexShape2D& worldShape) {
    _localShape = worldShape;
    _placedLayer = static_cast<int16_t>(gameObject().layer());
    _queryLevel = _world->_queryOnly.Insert(worldShape.Aabb(), *this);
}

bool Collider2D::RayCastQueryOnly(const b2RayCastInput& input, b2RayCastOutput& output) const {
    bool hit = false;
    ForEachBox2DShape(_localShape, [&](const b2Shape& shape) {
        b2RayCastOutput piece;
        if (shape.RayCast(&piece, input, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0) &&
            (!hit || piece.fraction < output.fraction)) {
            output = piece;
            hit = true;
        }
    });
    return hit;
}

void Collider2D::DestroyFixtures() {
    if (_queryLevel >= 0) {
        _world->_queryOnly.Remove(_queryLevel, _localShape.Aabb(), *this);
        _queryLevel = -1;
        _placedLayer = -1;
    }
    if (!_body) return;
    b2Body* body = _body;
    for (int i = 0; i < _fixtureCount; ++i) body->DestroyFixture(_fixtures[i]);
    if (_staticChunk >= 0) _world->ReleaseStaticFixtures(_staticChunk, _fixtureCount);
    _fixtures = {};
    _fixtureCount = 0;
    _body = nullptr;
    _staticChunk = -1;
    _placedLayer = -1;
    Rigidbody2D* rigidbody = _placedRigidbody.get();
    if (rigidbody && rigidbody->_body == body) rigidbody->ApplyMass();
}

void Collider2D::ForgetFixtures() {
    _fixtures = {};
    _fixtureCount = 0;
    _body = nullptr;
    _placedLayer = -1;
    if (_world) _world->MarkDirty(*this);  // still enabled: it finds its place again
}

void Collider2D::ApplyMaterial() {
    for (int i = 0; i < _fixtureCount; ++i) {
        _fixtures[i]->SetFriction(friction());
        _fixtures[i]->SetRestitution(bounciness());
    }
}
