/*
 * Turns Box2D's contacts between fixtures into one enter per pair of colliders and, for triggers,
 * one exit. BeginContact and EndContact just count touching fixtures and queue the pair when the
 * count leaves or reaches zero; Deliver later makes the callbacks from the state it finds. Pairs
 * live in reusable slots, looked up by a key made of both collider ids. Callbacks may start or end
 * contacts, so Process takes what it needs from a pair before making them.
 */
#include "engine/physics2d/internal/ContactEvents2D.h"

#include <algorithm>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"
#include "engine/physics2d/internal/ColliderPlacement2D.h"

namespace {

const ColliderPlacement2D& PlacementOf(b2Fixture* fixture) {
    return *reinterpret_cast<const ColliderPlacement2D*>(fixture->GetUserData().pointer);
}

// Calls `call` on the live, enabled components of `object`, listed before the first call so that
// components added or removed by a callback do not upset the walk.
template <class F>
void ForEachEnabledComponent(GameObject& object, F&& call) {
    // Up to 16 components are listed on the stack and more on the heap. Each is checked again just
    // before its call, since an earlier callback may have disabled or destroyed it.
    constexpr size_t inlineCount = 16;
    const auto& owned = object.components();
    Component* inlineList[inlineCount];
    std::vector<Component*> heapList;
    Component** list = inlineList;
    if (owned.size() > inlineCount) {
        heapList.resize(owned.size());
        list = heapList.data();
    }
    const size_t count = owned.size();
    for (size_t i = 0; i < count; ++i) list[i] = owned[i].get();
    for (size_t i = 0; i < count; ++i)
        if (list[i]->IsAlive() && list[i]->isActiveAndEnabled()) call(*list[i]);
}

}  // namespace

uint64_t ContactEvents2D::Key(const b2Contact& contact) {
    const uint32_t a = ColliderId(*contact.GetFixtureA()), b = ColliderId(*contact.GetFixtureB());
    // The larger id goes in the high half, so the order of the fixtures does not matter: ids 3 and
    // 7 give (7 << 32) | 3 either way.
    return (static_cast<uint64_t>(std::max(a, b)) << 32) | std::min(a, b);
}

// Fills a freed slot if there is one and otherwise grows the list. Pairs are referred to by slot
// because growing may move them in memory.
uint32_t ContactEvents2D::MakePair(uint64_t key, const ColliderPlacement2D& a, const ColliderPlacement2D& b) {
    uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<uint32_t>(_pairs.size());
        _pairs.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Pair& pair = _pairs[slot];
    // The lower id becomes a, whichever fixture Box2D names first; the normal and velocities are
    // later turned to match.
    const bool aFirst = a.id < b.id;
    pair.key = key;
    pair.a = aFirst ? a.collider : b.collider;
    pair.b = aFirst ? b.collider : a.collider;
    _index.Insert(key, slot);
    return slot;
}

void ContactEvents2D::FreePair(uint32_t slot) {
    // The key is read before the slot is reset, or the index would keep an entry for a pair that
    // is gone.
    _index.Erase(_pairs[slot].key);
    _pairs[slot] = Pair{};
    _freeSlots.push_back(slot);
}

void ContactEvents2D::Queue(uint32_t slot) {
    Pair& pair = _pairs[slot];
    // One entry per pair is enough, because Process looks at the final state: a pair that touched
    // and parted before delivery is freed without a callback.
    if (pair.queued) return;
    pair.queued = true;
    _changed.push_back(slot);
}

void ContactEvents2D::BeginContact(b2Contact* contact) {
    const uint64_t key = Key(*contact);
    uint32_t slot = _index.Find(key);
    if (slot == ContactPairIndex::None)
        slot = MakePair(key, PlacementOf(contact->GetFixtureA()), PlacementOf(contact->GetFixtureB()));
    Pair& pair = _pairs[slot];
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Two compound colliders can touch through several fixtures; the first of these contacts alone
    // makes the pair begin.
    if (++pair.touching != 1) return;
    // reported is still set when a delivered pair parted and met again before the next delivery.
    // That counts as one unbroken touch and gives no second enter.
    if (!pair.trigger && !pair.reported) RecordFirstTouch(*contact, pair);
    Queue(slot);
}

void ContactEvents2D::EndContact(b2Contact* contact) {
    const uint32_t slot = _index.Find(Key(*contact));
    if (slot == ContactPairIndex::None) return;
    Pair& pair = _pairs[slot];
    // The pair stays in its slot when the count reaches zero, since Process needs it to decide on
    // an exit and then frees it.
    if (pair.touching > 0 && --pair.touching == 0) Queue(slot);
}

void ContactEvents2D::RecordFirstTouch(b2Contact& contact, Pair& pair) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    FirstTouch& touch = pair.first;
    touch.pointCount = contact.GetManifold()->pointCount;
    for (int i = 0; i < touch.pointCount; ++i) {
        touch.points[i] = ToScene(*_units, world.points[i]);
        touch.separations[i] = LengthToScene(*_units, world.separations[i]);
    }
    // Box2D's normal points from fixture A to fixture B. When the pair is ordered the other way it
    // is negated, so that the stored one points from a to b.
    const bool flipped = PlacementOf(contact.GetFixtureA()).collider != pair.a.get();
    const glm::vec2 normal(world.normal.x, world.normal.y);
    touch.normal = flipped ? -normal : normal;
    // Velocities are taken now because the solver will change them before the callbacks run.
    const glm::vec2 velocityA = ToScene(*_units, contact.GetFixtureA()->GetBody()->GetLinearVelocity());
    const glm::vec2 velocityB = ToScene(*_units, contact.GetFixtureB()->GetBody()->GetLinearVelocity());
    touch.velocityA = flipped ? velocityB : velocityA;
    touch.velocityB = flipped ? velocityA : velocityB;
}

void ContactEvents2D::Deliver() {
    // Callbacks that deactivate objects end more contacts; a few rounds deliver those too.
    for (int round = 0; round < 16 && !_changed.empty(); ++round) {
        // The swap leaves _changed empty to collect what the callbacks queue while _processing is
        // walked. Pairs left after the last round wait there for the next Deliver.
        _processing.swap(_changed);
        for (uint32_t slot : _processing) Process(slot);
        _processing.clear();
    }
}

void ContactEvents2D::Process(uint32_t slot) {
    Pair& pair = _pairs[slot];
    // Cleared before the callbacks so that they can queue this pair again.
    pair.queued = false;
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    if (pair.touching == 0) {
        // An exit is owed just for a trigger whose enter was delivered. It is worked out before
        // FreePair wipes the pair.
        const bool exit = pair.reported && pair.trigger;
        // Freed before the callbacks, so a new touch between the same colliders starts a fresh
        // pair.
        FreePair(slot);
        // A collider that died takes its pairs with it; one that was only switched off still
        // tells the other side that it left.
        if (exit && a && b) {
            SendTrigger(*a, *b, false);
            SendTrigger(*b, *a, false);
        }
        return;
    }
    if (pair.reported || !a || !b) return;
    // Set before the callbacks, so a pair they queue again is not reported twice.
    pair.reported = true;
    if (pair.trigger) {
        SendTrigger(*a, *b, true);
        SendTrigger(*b, *a, true);
    } else {
        const FirstTouch touch = pair.first;  // the callbacks may end this pair
        SendCollision(*a, *b, touch, true);
        SendCollision(*b, *a, touch, false);
    }
}

// The collider's own object hears of its contacts, and so does its body's object when that is
// another one (a compound body of child colliders).
template <class F>
void ContactEvents2D::SendToReceivers(Collider2D& self, F&& call) {
    GameObject& own = self.gameObject();
    ForEachEnabledComponent(own, call);
    const ColliderPlacement2D* placed = self.placement();
    // Uses the rigidbody found when the collider was last placed; without a placement, just the
    // collider's own object hears.
    Rigidbody2D* body = placed ? placed->placedRigidbody.get() : nullptr;
    if (body && &body->gameObject() != &own && body->gameObject().IsAlive()) ForEachEnabledComponent(body->gameObject(), call);
}

void ContactEvents2D::SendTrigger(Collider2D& self, Collider2D& other, bool enter) {
    if (!self.IsAlive() || !other.IsAlive() || !self.isActiveAndEnabled()) return;
    if (enter && !other.isActiveAndEnabled()) return;  // switched off by an earlier callback
    SendToReceivers(self, [&](Component& component) {
        // An earlier receiver may have destroyed the other collider, so this is asked again for
        // each component.
        if (!other.IsAlive()) return;
        if (enter) component.OnTriggerEnter2D(other);
        else component.OnTriggerExit2D(other);
    });
}

void ContactEvents2D::SendCollision(Collider2D& self, Collider2D& other, const FirstTouch& touch, bool selfIsA) {
    if (!self.IsAlive() || !other.IsAlive() || !self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    Collision2D collision;
    // Seen from the receiver: collider is the other side and otherCollider its own.
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    const glm::vec2 selfVelocity = selfIsA ? touch.velocityA : touch.velocityB;
    const glm::vec2 otherVelocity = selfIsA ? touch.velocityB : touch.velocityA;
    // The other's velocity as seen from self: with self at 2 and the other at -3 along X, it is
    // -5.
    collision.relativeVelocity = otherVelocity - selfVelocity;
    collision.contactCount = touch.pointCount;
    // Receivers get a normal that points towards themselves. The stored one runs from a to b, so
    // it is negated for a and kept for b.
    const glm::vec2 normal = selfIsA ? -touch.normal : touch.normal;
    for (int i = 0; i < touch.pointCount; ++i) collision.contacts[i] = {touch.points[i], normal, touch.separations[i]};
    SendToReceivers(self, [&](Component& component) {
        if (other.IsAlive()) component.OnCollisionEnter2D(collision);
    });
}
