#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Shape3D.h"
#include "engine/core/Bounds.h"

class Physics3DWorld;
class Rigidbody;

// A 3D shape on its object's layer, for triggers and queries; there is no contact response. A
// collider under a Rigidbody (on its object or a parent) moves with that body and is what looks
// for overlaps; any other only waits to be found. Trigger callbacks need a Rigidbody on one side
// and a trigger on one side, as they do everywhere.
class Collider : public Component, private TransformWatcher {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    glm::vec3 center() const { return _center; }
    void SetCenter(glm::vec3 center);

    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;
    glm::vec3 ClosestPoint(glm::vec3 position) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Shape3D BuildWorldShape(const glm::mat4& localToWorld) const = 0;
    void MarkShapeChanged();

private:
    friend class Physics3DWorld;
    friend class BroadPhase3D;
    friend class Rigidbody;

    void OnTransformChanged(Transform& transform) override;
    Shape3D WorldShape() const;

    Physics3DWorld* _world = nullptr;
    Ref<Rigidbody> _placedRigidbody;
    Shape3D _shape;
    Bounds _worldBounds;
    glm::ivec3 _cellMin{0};
    glm::ivec3 _cellMax{-1};
    int32_t _registeredSlot = -1;
    int32_t _dirtySlot = -1;
    int32_t _moverSlot = -1;
    uint32_t _id = 0;
    uint32_t _broadPhaseStamp = 0;
    bool _inBroadPhase = false;
    bool _large = false;
    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
};
