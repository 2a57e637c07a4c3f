#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/SlotList.h"
#include "engine/physics3d/BroadPhase3D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

// The 3D triggers of one scene. Each fixed step moves the bodies, brings moved colliders up to
// date, and lets every collider on a body look for the colliders it overlaps through a hash
// grid: the cost follows the bodies, not the board. Overlaps that began and ended since the last
// step become OnTriggerEnter and OnTriggerExit, exits first. A collider that is switched off or
// deactivated leaves its overlaps, and the side still active hears OnTriggerExit; a destroyed one
// is forgotten without a word.
class Physics3DWorld final : public SceneSystem {
public:
    explicit Physics3DWorld(Scene& scene);
    ~Physics3DWorld() override;
    Physics3DWorld(const Physics3DWorld&) = delete;
    Physics3DWorld& operator=(const Physics3DWorld&) = delete;

    static Physics3DWorld& Of(const GameObject& object);

    void FixedStep(float dt) override;
    void SyncTransforms();

    void OverlapShape(const Shape3D& shape, uint32_t mask, bool hitTriggers, std::vector<Collider*>& out);
    struct RayHit {
        Collider* collider = nullptr;
        Shape3D::Hit hit;
    };
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask,
                                  bool hitTriggers);
    size_t overlapCount() const { return _pairs.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        uint32_t seen = 0;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkDirty(Collider& collider) { _dirty.Add(collider); }
    void Register(Rigidbody& body) { _rigidbodies.Add(body); }
    void Unregister(Rigidbody& body) { _rigidbodies.Remove(body); }
    void Refresh(Collider& collider);
    void FindOverlaps(std::vector<uint64_t>& entered, std::vector<Pair>& exited);
    static void Send(Collider& self, Collider& other, bool enter);

    BroadPhase3D _broadPhase;
    SlotList<Collider, &Collider::_registeredSlot> _colliders;
    SlotList<Collider, &Collider::_dirtySlot> _dirty;
    SlotList<Collider, &Collider::_moverSlot> _movers;
    SlotList<Rigidbody, &Rigidbody::_registeredSlot> _rigidbodies;
    std::unordered_map<uint64_t, Pair> _pairs;
    std::vector<Collider*> _candidates;
    uint32_t _step = 0;
    uint32_t _nextColliderId = 1;
};
