#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ConvexShape2D.h"
#include "engine/render/Bounds.h"

class b2Body;
class b2Fixture;
struct b2RayCastInput;
struct b2RayCastOutput;
class Physics2DWorld;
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

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in world space for the transform as it is now.
    virtual ConvexShape2D BuildWorldShape(const glm::mat4& localToWorld) const = 0;
    // Subclasses call this when their size changes.
    void MarkShapeChanged();

private:
    friend class Physics2DWorld;
    friend class Rigidbody2D;
    friend class ContactEvents2D;

    void OnTransformChanged(Transform& transform) override;
    // Puts the fixtures where the shape is now, on the right body; cheap when nothing changed.
    void Place();
    void DestroyFixtures();
    // The body went away with our fixtures on it.
    void ForgetFixtures();
    void CreateFixtures(b2Body& body, const ConvexShape2D& localShape);
    // Out of Box2D, in the world's query-only tree.
    void PlaceQueryOnly(const ConvexShape2D& worldShape);
    bool RayCastQueryOnly(const b2RayCastInput& input, b2RayCastOutput& output) const;
    void ApplyMaterial();
    ConvexShape2D CurrentWorldShape() const;
    // Where the shape is in the world now: as placed, or from the transform when it moved since.
    ConvexShape2D WorldShape() const;
    Rigidbody2D* FindRigidbody() const;

    Physics2DWorld* _world = nullptr;
    Ref<Rigidbody2D> _placedRigidbody;
    b2Body* _body = nullptr;
    std::array<b2Fixture*, 3> _fixtures{};
    int16_t _placedLayer = -1;  // small fields together: a picture has one collider per pixel
    uint8_t _fixtureCount = 0;
    bool _isTrigger = false;
    ConvexShape2D _localShape;  // in the body's space; in the world's when query-only
    int32_t _registeredSlot = -1;
    int32_t _dirtySlot = -1;
    int32_t _staticChunk = -1;
    int32_t _queryLevel = -1;
    uint32_t _id = 0;
    uint32_t _queryStamp = 0;
    std::optional<PhysicsMaterial2D> _material;
    glm::vec2 _offset{0.0f};
};
