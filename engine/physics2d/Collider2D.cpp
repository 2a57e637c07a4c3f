/*
 * Ties a collider to its physics world through a placement record, joined on enable and left on
 * disable. Changes to the transform or shape only mark that record dirty, so several changes
 * before a step or query cost one rebuild. Geometry queries go through WorldShape, which asks the
 * record if there is one and otherwise builds the shape from the transform.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/ColliderPlacement2D.h"
#include "engine/physics2d/internal/Physics2DWorldState.h"

namespace {

constexpr PhysicsMaterial2D DefaultMaterial{};

}  // namespace

// After OnDisable the placement is already empty, and this does nothing.
Collider2D::~Collider2D() { LeaveWorld(); }

void Collider2D::OnEnable() {
    _placement = Physics2DWorld::Of(gameObject()).state().Join(*this);
    transform().AddWatcher(this);
    _placement->MarkDirty();  // placed at the next step or query, once the new object is laid out
}

void Collider2D::OnDisable() {
    transform().RemoveWatcher(this);
    LeaveWorld();
}

void Collider2D::LeaveWorld() {
    // The pointer is taken before the handle is cleared, because the record is still needed to
    // destroy its fixtures and then leave the world.
    ColliderPlacement2D* placed = _placement.get();
    _placement.reset();
    if (!placed) return;
    placed->DestroyFixtures();
    placed->world->Leave(*placed);
}

// Called for every drop the step moves: the world's flag is read before the record.
void Collider2D::OnTransformChanged(Transform&) {
    const Physics2DWorldState* world = _placement.state();
    // While the world is pulling transforms, the move comes from the simulation itself, so the
    // record is not marked for placing again.
    if (world && !world->pullingTransforms) _placement->MarkDirty();
}

void Collider2D::MarkShapeChanged() {
    if (ColliderPlacement2D* placed = _placement.get()) placed->MarkDirty();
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
    // A material leaves the geometry alone, so it is applied in place without marking the record
    // dirty.
    if (ColliderPlacement2D* placed = _placement.get()) placed->ApplyMaterial();
}

float Collider2D::friction() const { return _material.value_or(DefaultMaterial).friction; }
float Collider2D::bounciness() const { return _material.value_or(DefaultMaterial).bounciness; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    const ColliderPlacement2D* placed = _placement.get();
    // A dirty record may still name the body from before a change, so the hierarchy is searched
    // instead.
    if (placed && !placed->dirty()) return placed->placedRigidbody.get();
    return GetComponentInParent<Rigidbody2D>();
}

ConvexShape2D Collider2D::WorldShape() const {
    const ColliderPlacement2D* placed = _placement.get();
    return placed ? placed->WorldShape() : CurrentWorldShape();
}

Bounds Collider2D::bounds() const {
    const Aabb2D box = WorldShape().Aabb();
    Bounds result;
    result.center = {box.center(), transform().position().z};
    result.extents = {box.extents(), 0.0f};
    return result;
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 position) const {
    glm::vec2 closest;
    // A circle of radius 0 stands for the point; a distance of 0 or less means it touches the
    // shape or lies inside.
    const float distance = ConvexShape2D::Distance(WorldShape(), ConvexShape2D::Circle(position, 0.0f), &closest);
    if (distance <= 0.0f) return position;
    return closest;
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    return ConvexShape2D::Distance(WorldShape(), ConvexShape2D::Circle(point, 0.0f)) <= 0.0f;
}
