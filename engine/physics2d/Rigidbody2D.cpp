#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Debug.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The turn about Z of a transform that may also be tilted about X or Y (pixel cells are).
float ZAngle(const Transform& transform) {
    const glm::vec3 right = transform.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}


}  // namespace

const Box2DUnits& Rigidbody2D::Units() const {
    static const Box2DUnits kDefault;
    return _world ? _world->units() : kDefault;
}

Rigidbody2D::~Rigidbody2D() {
    if (_world) {
        DestroyBody();
        _world->Unregister(*this);
    }
}

void Rigidbody2D::OnEnable() {
    _world = &Physics2DWorld::Of(gameObject());
    _world->Register(*this);
    transform().AddWatcher(this);
    if (_simulated) CreateBody();
}

void Rigidbody2D::OnDisable() {
    if (!_world) return;
    DestroyBody();
    transform().RemoveWatcher(this);
    _world->Unregister(*this);
    _world = nullptr;
}

void Rigidbody2D::OnTransformChanged(Transform&) {
    if (_world && !_world->pullingTransforms()) _world->MarkMoved(*this);
}

void Rigidbody2D::CreateBody() {
    if (_body || !_world) return;
    const glm::vec3 position = transform().position();
    b2BodyDef def;
    def.type = ToBox2D(_bodyType);
    def.position = Units().ToBox2D(glm::vec2(position));
    def.angle = ZAngle(transform());
    def.linearVelocity = Units().ToBox2D(_velocity);
    def.angularVelocity = _angularVelocity;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = freezeRotation();
    def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _world->CreateBody(def);
    if (!_body) {
        _world->MarkMoved(*this);  // made at the next sync, after the step
        return;
    }
    _syncedPosition = glm::vec2(position);
    _syncedAngle = def.angle;
    RefreshColliders();
    ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    _velocity = Units().ToScene(_body->GetLinearVelocity());
    _angularVelocity = _body->GetAngularVelocity();
    // Box2D takes the fixtures with the body; colliders that stay enabled find a new place.
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)->ForgetFixtures();
    _world->DestroyBody(_body);
    _body = nullptr;
    _movePosition.reset();
    _moveRotation.reset();
}

// Colliders of this object and its children move onto the new body at the next sync.
void Rigidbody2D::RefreshColliders() {
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>())
        if (collider->_world) collider->_world->MarkDirty(*collider);
}

// Box2D weighs fixtures by area; a body here weighs `mass` whatever its size, spread as the
// fixtures would spread it.
void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    _body->ResetMassData();
    b2MassData shaped;
    _body->GetMassData(&shaped);
    b2MassData data;
    data.mass = _mass;
    data.center = shaped.center;
    const float offset = b2Dot(shaped.center, shaped.center);
    const float centralInertia = shaped.mass > 0.0f ? (shaped.I - shaped.mass * offset) * (_mass / shaped.mass) : 0.0f;
    data.I = centralInertia > 0.0f ? centralInertia + _mass * offset : 0.0f;
    _body->SetMassData(&data);
}

void Rigidbody2D::PushTransformToBody() {
    if (!_body) {
        if (_simulated && _world && isActiveAndEnabled()) CreateBody();
        return;
    }
    const glm::vec3 position = transform().position();
    const glm::vec2 flat(position.x, position.y);
    const float angle = ZAngle(transform());
    if (flat == _syncedPosition && angle == _syncedAngle) return;
    _body->SetTransform(Units().ToBox2D(flat), angle);
    _syncedPosition = flat;
    _syncedAngle = angle;
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
}

void Rigidbody2D::PullTransformFromBody() {
    const glm::vec2 flat = Units().ToScene(_body->GetPosition());
    const float angle = _body->GetAngle();
    const bool moved = flat != _syncedPosition, turned = angle != _syncedAngle;
    if (!moved && !turned) return;
    Transform& t = transform();
    const glm::vec3 position(flat, t.position().z);
    if (turned) {
        // Only the turn about Z is the body's; a tilt about X or Y stays as it was.
        const glm::quat turn = glm::angleAxis(angle - ZAngle(t), glm::vec3(0.0f, 0.0f, 1.0f));
        t.SetPositionAndRotation(position, turn * t.rotation());
    } else {
        t.SetPosition(position);
    }
    _syncedPosition = flat;
    _syncedAngle = angle;
}

void Rigidbody2D::BeginMove(float dt) {
    if (!_body || dt <= 0.0f) return;
    _velocityBeforeMove = Units().ToScene(_body->GetLinearVelocity());
    _angularVelocityBeforeMove = _body->GetAngularVelocity();
    if (_movePosition) _body->SetLinearVelocity((1.0f / dt) * (Units().ToBox2D(*_movePosition) - _body->GetPosition()));
    if (_moveRotation) _body->SetAngularVelocity((glm::radians(*_moveRotation) - _body->GetAngle()) / dt);
    _body->SetAwake(true);
}

void Rigidbody2D::EndMove() {
    if (_body) {
        if (_movePosition) _body->SetLinearVelocity(Units().ToBox2D(_velocityBeforeMove));
        if (_moveRotation) _body->SetAngularVelocity(_angularVelocityBeforeMove);
    }
    _movePosition.reset();
    _moveRotation.reset();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (!_body) return;
    _body->SetType(ToBox2D(type));
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (!_world) return;
    if (simulated) CreateBody();
    else DestroyBody();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f)) {
        Debug::LogWarning("Rigidbody2D on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                          " is not positive; 0.0001 used");
        mass = 0.0001f;
    }
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    if (!_body) return;
    _body->SetFixedRotation(freezeRotation());
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? RigidbodyConstraints2D::FreezeRotation : RigidbodyConstraints2D::None);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    if (_body) _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

glm::vec2 Rigidbody2D::velocity() const { return _body ? Units().ToScene(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(Units().ToBox2D(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return glm::degrees(_body ? _body->GetAngularVelocity() : _angularVelocity);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = glm::radians(degreesPerSecond);
    if (_body) _body->SetAngularVelocity(_angularVelocity);
}

glm::vec2 Rigidbody2D::position() const {
    if (_body) return Units().ToScene(_body->GetPosition());
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return glm::degrees(_body ? _body->GetAngle() : ZAngle(transform())); }

void Rigidbody2D::SetPosition(glm::vec2 position) {
    transform().SetPosition({position, transform().position().z});
    PushTransformToBody();
}

void Rigidbody2D::SetRotation(float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees) - ZAngle(transform()), glm::vec3(0.0f, 0.0f, 1.0f));
    transform().SetRotation(turn * transform().rotation());
    PushTransformToBody();
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    if (!_body) return;
    _movePosition = position;
    _world->QueueMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!_body) return;
    _moveRotation = degrees;
    _world->QueueMove(*this);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(Units().ToBox2D(force), true);
    else _body->ApplyForceToCenter(Units().ToBox2D(force), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulse(Units().ToBox2D(force), Units().ToBox2D(position), true);
    else _body->ApplyForce(Units().ToBox2D(force), Units().ToBox2D(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyAngularImpulse(Units().TorqueToBox2D(torque), true);
    else _body->ApplyTorque(Units().TorqueToBox2D(torque), true);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}
