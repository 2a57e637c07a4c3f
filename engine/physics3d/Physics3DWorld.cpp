/*
 * Keeps the colliders and bodies of a scene and turns their overlaps into trigger callbacks. A
 * change only puts a collider on the dirty list; a sync then rebuilds its shape, bounds, body and
 * grid place, so the step and the queries both sync before reading those caches. Pairs stay in a
 * map between steps: a new entry is an overlap that began, an old stamp one that ended. Callbacks
 * run last, from lists already collected, because they may disable or destroy colliders.
 */
#include "engine/physics3d/Physics3DWorld.h"

#include <algorithm>

#include "engine/physics2d/LayerMask.h"

namespace {

// The same key whichever collider comes first: ids 7 and 3 give (7 << 32) | 3 both ways, so two
// movers that find each other share one pair.
uint64_t Key(uint32_t idA, uint32_t idB) {
    const uint64_t low = std::min(idA, idB), high = std::max(idA, idB);
    return (high << 32) | low;
}

// Calls `call` on the live, enabled components of `object`, listed first so that callbacks may
// add or remove components.
template <class F>
void ForEachEnabledComponent(GameObject& object, F&& call) {
    std::vector<Component*> list;
    list.reserve(object.components().size());
    for (const auto& component : object.components()) list.push_back(component.get());
    for (Component* component : list)
        if (component->IsAlive() && component->isActiveAndEnabled()) call(*component);
}

}  // namespace

Physics3DWorld::Physics3DWorld(Scene&) {}

Physics3DWorld::~Physics3DWorld() {
    // Objects moved to another scene outlive this world: they leave it quietly.
    for (Collider* collider : _colliders.TakeAll()) {
        collider->transform().RemoveWatcher(collider);
        collider->_inBroadPhase = false;
        // With no world set, a later ~Collider or OnDisable does not call into this destroyed one.
        collider->_world = nullptr;
    }
    for (Rigidbody* body : _rigidbodies.TakeAll()) body->_world = nullptr;
    _dirty.TakeAll();
    _movers.TakeAll();
}

Physics3DWorld& Physics3DWorld::Of(const GameObject& object) { return object.scene()->System<Physics3DWorld>(); }

void Physics3DWorld::Register(Collider& collider) {
    collider._world = this;
    // A new id on each registration: a collider switched off and on between two steps no longer
    // matches its old pairs, so they end and new ones begin.
    collider._id = _nextColliderId++;
    _colliders.Add(collider);
    _dirty.Add(collider);
}

void Physics3DWorld::Unregister(Collider& collider) {
    // Its pairs are left in the map: the next search does not find them again, which is how they
    // become exits.
    _broadPhase.Remove(collider);
    _colliders.Remove(collider);
    _dirty.Remove(collider);
    _movers.Remove(collider);
    collider._world = nullptr;
    collider._placedRigidbody.reset();
}

void Physics3DWorld::FixedStep(float dt) {
    const std::vector<Rigidbody*> bodies = _rigidbodies.items();
    for (Rigidbody* body : bodies) body->Step(dt);
    // Must come after the bodies have moved and before the search, which reads cached shapes and
    // bounds.
    SyncTransforms();
    std::vector<uint64_t> entered;
    std::vector<Pair> exited;
    FindOverlaps(entered, exited);
    for (Pair& pair : exited) {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (!a || !b) continue;
        Send(*a, *b, false);
        Send(*b, *a, false);
    }
    for (uint64_t key : entered) {
        auto it = _pairs.find(key);
        if (it == _pairs.end()) continue;
        Ref<Collider> a = it->second.a, b = it->second.b;
        if (a && b) Send(*a, *b, true);
        // Tested again because the callback just made may have destroyed either one.
        if (a && b) Send(*b, *a, true);
    }
}

void Physics3DWorld::SyncTransforms() {
    if (_dirty.empty()) return;
    for (Collider* collider : _dirty.TakeAll()) Refresh(*collider);
}

void Physics3DWorld::Refresh(Collider& collider) {
    Rigidbody* body = collider.GetComponentInParent<Rigidbody>();
    // A disabled body counts as none, so the collider stops searching.
    if (body && !body->isActiveAndEnabled()) body = nullptr;
    if (collider._placedRigidbody.get() != body) collider._placedRigidbody = body;
    collider._shape = collider.BuildWorldShape(collider.transform().localToWorldMatrix());
    collider._worldBounds = collider._shape.Aabb();
    _broadPhase.Move(collider, collider._worldBounds);
    if (body) _movers.Add(collider);
    else _movers.Remove(collider);
}

void Physics3DWorld::FindOverlaps(std::vector<uint64_t>& entered, std::vector<Pair>& exited) {
    // Zero is skipped when the counter wraps, as it is the stamp of a pair not yet seen.
    if (++_step == 0) ++_step;
    for (Collider* mover : _movers.items()) {
        Rigidbody* body = mover->_placedRigidbody.get();
        _candidates.clear();
        _broadPhase.Query(mover->_worldBounds, _candidates);
        for (Collider* other : _candidates) {
            // Colliders of one body ignore each other. Without the null test, a lost body would
            // match every collider that has none.
            if (other == mover || (body && other->_placedRigidbody.get() == body)) continue;
            if (!mover->_isTrigger && !other->_isTrigger) continue;
            if (!mover->_worldBounds.Intersects(other->_worldBounds)) continue;
            if (!Shape3D::Overlap(mover->_shape, other->_shape)) continue;
            const uint64_t key = Key(mover->_id, other->_id);
            auto [it, made] = _pairs.try_emplace(key);
            // Only the first insertion counts as entering, so a pair met from both sides is listed
            // once.
            if (made) {
                it->second.a = mover;
                it->second.b = other;
                entered.push_back(key);
            }
            it->second.seen = _step;
        }
    }
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.seen == _step) {
            ++it;
            continue;
        }
        // Stamped 41 in step 42, say: not found this time, so it has ended.
        exited.push_back(std::move(it->second));
        it = _pairs.erase(it);
    }
}

// The collider's object hears, and so does its body's object when that is another one.
void Physics3DWorld::Send(Collider& self, Collider& other, bool enter) {
    if (!self.IsAlive() || !other.IsAlive() || !self.isActiveAndEnabled()) return;
    // An exit is still told when the other side was switched off, but an entry needs both active.
    if (enter && !other.isActiveAndEnabled()) return;
    auto call = [&](Component& component) {
        if (!other.IsAlive()) return;
        if (enter) component.OnTriggerEnter(other);
        else component.OnTriggerExit(other);
    };
    GameObject& own = self.gameObject();
    ForEachEnabledComponent(own, call);
    // Read after the own object's callbacks: if one of them disabled this collider, Unregister has
    // cleared the body and it hears nothing.
    Rigidbody* body = self._placedRigidbody.get();
    if (body && &body->gameObject() != &own) ForEachEnabledComponent(body->gameObject(), call);
}

void Physics3DWorld::OverlapShape(const Shape3D& shape, uint32_t mask, bool hitTriggers, std::vector<Collider*>& out) {
    SyncTransforms();
    const Bounds box = shape.Aabb();
    std::vector<Collider*> candidates;
    _broadPhase.Query(box, candidates);
    for (Collider* collider : candidates) {
        if (!LayerMask(mask).Contains(collider->gameObject().layer())) continue;
        if (collider->_isTrigger && !hitTriggers) continue;
        if (collider->_worldBounds.Intersects(box) && Shape3D::Overlap(collider->_shape, shape)) out.push_back(collider);
    }
}

std::optional<Physics3DWorld::RayHit> Physics3DWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                              uint32_t mask, bool hitTriggers) {
    SyncTransforms();
    std::optional<RayHit> best;
    // Rays are rare here (no Part casts one every frame): every collider is tried.
    for (Collider* collider : _colliders.items()) {
        if (!LayerMask(mask).Contains(collider->gameObject().layer())) continue;
        if (collider->_isTrigger && !hitTriggers) continue;
        auto hit = collider->_shape.Raycast(origin, direction, maxDistance);
        if (hit && (!best || hit->distance < best->hit.distance)) best = RayHit{collider, *hit};
    }
    return best;
}
