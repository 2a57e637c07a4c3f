#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/ConvexShape2D.h"
#include "engine/physics2d/Placement2D.h"

struct ColliderPlacement2D;
class Rigidbody2D;

// How a surface rubs and bounces; a collider without one takes its body's, else the default.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

// A 2D shape on its object's layer. A collider under a Rigidbody2D (on its object or a parent) is
// part of that body; any other is a fixture of a shared static body, never a body of its own.
// Enabled and active, it is in the world; otherwise it is in no query and sees no contact.
// Geometry follows the transform (position, rotation and scale) before every step and query.
class Collider2D : public Component, private TransformWatcher {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    glm::vec2 offset() const { return _offset; }
    void SetOffset(glm::vec2 offset);

    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape, at the transform's z.
    Bounds bounds() const;
    // The point of the shape nearest to `position`; `position` itself when it is inside.
    glm::vec2 ClosestPoint(glm::vec2 position) const;
    bool OverlapPoint(glm::vec2 point) const;

    // The shape in world space for the transform as it is now.
    ConvexShape2D CurrentWorldShape() const { return BuildWorldShape(transform().localToWorldMatrix()); }
    // The world's record of where it placed this collider; null while in no world.
    ColliderPlacement2D* placement() const { return _placement.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in world space for the transform `localToWorld`.
    virtual ConvexShape2D BuildWorldShape(const glm::mat4& localToWorld) const = 0;
    // Subclasses call this when their size changes.
    void MarkShapeChanged();

private:
    void OnTransformChanged(Transform& transform) override;
    ConvexShape2D WorldShape() const;
    void LeaveWorld();

    Placement2D<ColliderPlacement2D> _placement;
    std::optional<PhysicsMaterial2D> _material;
    glm::vec2 _offset{0.0f};
    bool _isTrigger = false;
};
