/*
 * Keeps a rigidbody's settings in its own fields and mirrors them onto a Box2D body while one
 * exists. Enabling joins the object's world and gets a placement; CreateBody then builds the body
 * from the fields and the transform, and DestroyBody copies the velocities back so a later body
 * resumes with them. Setters store the value first and then write it to a live body. Lengths cross
 * through the world's Box2DUnits, and angles are degrees in the public methods but radians in the
 * fields and in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Debug.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/internal/BodyPlacement2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"
#include "engine/physics2d/internal/ColliderPlacement2D.h"
#include "engine/physics2d/internal/Physics2DWorldState.h"

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

float ZAngle(const Transform& transform) { return BodyPlacement2D::ZAngle(transform); }

// The body of a rigidbody placed in a world, or null.
b2Body* BodyOf(const Placement2D<BodyPlacement2D>& placement) {
    const BodyPlacement2D* placed = placement.get();
    return placed ? placed->body : nullptr;
}

// Callers here have already found a body; the default units just keep the returned reference valid
// when there is no placement.
const Box2DUnits& UnitsOf(const Placement2D<BodyPlacement2D>& placement) {
    static const Box2DUnits kDefault;
    const BodyPlacement2D* placed = placement.get();
    return placed ? placed->world->units : kDefault;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() { LeaveWorld(); }

void Rigidbody2D::OnEnable() {
    // CreateBody works through the placement, so joining has to come first.
    _placement = Physics2DWorld::Of(gameObject()).state().Join(*this);
    transform().AddWatcher(this);
    if (_simulated) CreateBody();
}

void Rigidbody2D::OnDisable() {
    transform().RemoveWatcher(this);
    LeaveWorld();
}

// The body goes before the placement leaves the world, because DestroyBody needs the placement's
// units and body pointer. A second call, as from the destructor after OnDisable, finds an empty
// handle and returns.
void Rigidbody2D::LeaveWorld() {
    BodyPlacement2D* placed = _placement.get();
    if (!placed) return;
    DestroyBody();
    placed->world->Leave(*placed);
    _placement.reset();
}

void Rigidbody2D::OnTransformChanged(Transform&) {
    Physics2DWorldState* world = _placement.state();
    // While pullingTransforms is set the change is not marked; a pose that came from the body
    // would otherwise be queued to go back to it.
    if (world && !world->pullingTransforms) world->MarkMoved(*_placement.get());
}

bool Rigidbody2D::hasBody() const { return BodyOf(_placement) != nullptr; }

// Does nothing outside a world or when a body exists, so callers need not check either.
void Rigidbody2D::CreateBody() {
    BodyPlacement2D* placed = _placement.get();
    if (!placed || placed->body) return;
    const Box2DUnits& units = placed->world->units;
    const glm::vec3 position = transform().position();
    b2BodyDef def;
    def.type = ToBox2D(_bodyType);
    def.position = ToBox2D(units, glm::vec2(position));
    def.angle = ZAngle(transform());
    def.linearVelocity = ToBox2D(units, _velocity);
    def.angularVelocity = _angularVelocity;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = freezeRotation();
    def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
    // The body keeps this raw address, so the placement must stay where it is for as long as the
    // body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(placed);
    placed->body = placed->world->CreateBody(def);
    // The world may return no body. PushTransform calls CreateBody again later, and the settings
    // are then read afresh from the fields.
    if (!placed->body) {
        placed->world->MarkMoved(*placed);  // made at the next sync, after the step
        return;
    }
    // The starting pose counts as agreed, so a push with an unchanged transform leaves the body
    // alone.
    placed->syncedPosition = glm::vec2(position);
    placed->syncedAngle = def.angle;
    RefreshColliders();
    // The colliders are just marked so far. Without fixtures this sets the mass and no inertia;
    // ColliderPlacement2D::Place applies it again once it has added some.
    placed->ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    BodyPlacement2D* placed = _placement.get();
    if (!placed || !placed->body) return;
    // A capsule can have three fixtures here and is then told to forget three times; the later
    // calls find its fields already cleared.
    b2Body* body = placed->body;
    _velocity = ToScene(placed->world->units, body->GetLinearVelocity());
    _angularVelocity = body->GetAngularVelocity();
    // Box2D takes the fixtures with the body; colliders that stay enabled find a new place.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        reinterpret_cast<ColliderPlacement2D*>(fixture->GetUserData().pointer)->ForgetFixtures();
    placed->world->DestroyBody(body);
    placed->body = nullptr;
    // Targets left from MovePosition or MoveRotation were meant for this body and must not steer
    // the next one.
    placed->movePosition.reset();
    placed->moveRotation.reset();
}

// Colliders of this object and its children move onto the new body at the next sync.
void Rigidbody2D::RefreshColliders() {
    // A collider without a placement is in no world and is passed over; a marked one looks up its
    // body again in Place.
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>())
        if (ColliderPlacement2D* placed = collider->placement()) placed->MarkDirty();
}

void Rigidbody2D::PushTransformToBody() {
    if (BodyPlacement2D* placed = _placement.get()) placed->PushTransform();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    b2Body* body = BodyOf(_placement);
    if (!body) return;
    // A change of type makes Box2D recompute the mass from the fixtures, so ApplyMass has to
    // follow to restore the rigidbody's own.
    body->SetType(ToBox2D(type));
    _placement->ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // False gives a dynamic body even if it was static before.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    // Outside a world the flag is enough, since OnEnable reads it. Inside one, the placement stays
    // while the body comes and goes.
    if (!_placement) return;
    if (simulated) CreateBody();
    else DestroyBody();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (b2Body* body = BodyOf(_placement)) body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated test so that NaN fails it too, along with 0 and -2.
    if (!(mass > 0.0f)) {
        Debug::LogWarning("Rigidbody2D on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                          " is not positive; 0.0001 used");
        mass = 0.0001f;
    }
    _mass = mass;
    if (BodyPlacement2D* placed = _placement.get()) placed->ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would speed the body up, so -1 is stored as 0.
    _drag = std::max(drag, 0.0f);
    if (b2Body* body = BodyOf(_placement)) body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (b2Body* body = BodyOf(_placement)) body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    b2Body* body = BodyOf(_placement);
    if (!body) return;
    // Changing this flag also makes Box2D recompute the mass from the fixtures, hence the
    // ApplyMass after it.
    body->SetFixedRotation(freezeRotation());
    _placement->ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? RigidbodyConstraints2D::FreezeRotation : RigidbodyConstraints2D::None);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    // StartAwake and StartAsleep differ just in CreateBody; on a live body both merely allow
    // sleep. NeverSleep also wakes a sleeping body.
    if (b2Body* body = BodyOf(_placement)) body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

glm::vec2 Rigidbody2D::velocity() const {
    const BodyPlacement2D* placed = _placement.get();
    // Steps and forces change the body without touching _velocity, so the field can be stale until
    // DestroyBody refreshes it.
    return placed && placed->body ? ToScene(placed->world->units, placed->body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    _velocity = velocity;
    if (b2Body* body = BodyOf(_placement)) body->SetLinearVelocity(ToBox2D(UnitsOf(_placement), velocity));
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* body = BodyOf(_placement);
    return glm::degrees(body ? body->GetAngularVelocity() : _angularVelocity);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = glm::radians(degreesPerSecond);
    if (b2Body* body = BodyOf(_placement)) body->SetAngularVelocity(_angularVelocity);
}

glm::vec2 Rigidbody2D::position() const {
    const BodyPlacement2D* placed = _placement.get();
    // With a body, a transform change that has not been pushed yet does not show here.
    if (placed && placed->body) return ToScene(placed->world->units, placed->body->GetPosition());
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    const b2Body* body = BodyOf(_placement);
    // Box2D's angle is not wrapped: a body that spun twice from zero reads 720, while the
    // transform's angle stays within -180 to 180.
    return glm::degrees(body ? body->GetAngle() : ZAngle(transform()));
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
    // The transform is written first because the push reads it. Z is kept, as physics covers X and
    // Y alone.
    transform().SetPosition({position, transform().position().z});
    PushTransformToBody();
}

void Rigidbody2D::SetRotation(float degrees) {
    // Turns by the difference from the present Z angle, so a tilt about X or Y survives: from 30
    // to 90 degrees the turn is 60.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees) - ZAngle(transform()), glm::vec3(0.0f, 0.0f, 1.0f));
    transform().SetRotation(turn * transform().rotation());
    PushTransformToBody();
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    BodyPlacement2D* placed = _placement.get();
    if (!placed || !placed->body) return;
    // BeginMove turns the target into a velocity. A second call before then replaces it, and
    // without a body the request is dropped.
    placed->movePosition = position;
    placed->world->QueueMove(*placed);
}

void Rigidbody2D::MoveRotation(float degrees) {
    BodyPlacement2D* placed = _placement.get();
    if (!placed || !placed->body) return;
    placed->moveRotation = degrees;
    placed->world->QueueMove(*placed);
}

// Nothing is stored, so without a body the force is lost. The true argument wakes a sleeping body,
// which would otherwise ignore it.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    b2Body* body = BodyOf(_placement);
    if (!body) return;
    const b2Vec2 scaled = ToBox2D(UnitsOf(_placement), force);
    if (mode == ForceMode2D::Impulse) body->ApplyLinearImpulseToCenter(scaled, true);
    else body->ApplyForceToCenter(scaled, true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode) {
    b2Body* body = BodyOf(_placement);
    if (!body) return;
    const Box2DUnits& units = UnitsOf(_placement);
    if (mode == ForceMode2D::Impulse) body->ApplyLinearImpulse(ToBox2D(units, force), ToBox2D(units, position), true);
    else body->ApplyForce(ToBox2D(units, force), ToBox2D(units, position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = BodyOf(_placement);
    if (!body) return;
    // Torque scales with the square of the unit: at 2 Box2D units per scene unit, 3 becomes 12,
    // where a force of 3 becomes 6.
    const float scaled = TorqueToBox2D(UnitsOf(_placement), torque);
    if (mode == ForceMode2D::Impulse) body->ApplyAngularImpulse(scaled, true);
    else body->ApplyTorque(scaled, true);
}

bool Rigidbody2D::IsAwake() const {
    const b2Body* body = BodyOf(_placement);
    // No body counts as not awake, so IsSleeping is then true.
    return body && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = BodyOf(_placement)) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D zeroes the velocities and pending forces of a moving body it puts to sleep, so waking
    // it does not resume the motion.
    if (b2Body* body = BodyOf(_placement)) body->SetAwake(false);
}
