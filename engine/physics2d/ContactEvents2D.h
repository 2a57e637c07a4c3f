#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/Ref.h"
#include "engine/physics2d/Collision2D.h"

class Collider2D;
class Component;
class GameObject;

// Box2D reports contacts between fixtures in the middle of its step, when nothing may change.
// This listener only counts them per pair of colliders (a capsule is three fixtures, a rebuilt
// fixture ends and begins again); `Deliver`, after the step, turns the counts that changed into
// enter and exit callbacks.
class ContactEvents2D final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Runs the callbacks of the pairs that began or ended; those may deactivate and destroy
    // objects, whose ended contacts are delivered in the same call.
    void Deliver();
    size_t pairCount() const { return _pairs.size(); }

private:
    struct FirstTouch {
        std::array<b2Vec2, 2> points{};
        std::array<float, 2> separations{};
        int pointCount = 0;
        b2Vec2 normal{0.0f, 0.0f};  // from a to b
        b2Vec2 velocityA{0.0f, 0.0f};
        b2Vec2 velocityB{0.0f, 0.0f};
    };
    struct Pair {
        Ref<Collider2D> a;  // the lower id
        Ref<Collider2D> b;
        int touching = 0;
        bool reported = false;
        bool queued = false;
        bool trigger = false;
        FirstTouch first;
    };

    static uint64_t Key(const Collider2D& a, const Collider2D& b);
    void Queue(uint64_t key, Pair& pair);
    void Process(uint64_t key);
    void RecordFirstTouch(b2Contact& contact, Pair& pair);
    static void SendTrigger(Collider2D& self, Collider2D& other, bool enter);
    static void SendCollision(Collider2D& self, Collider2D& other, const FirstTouch& touch, bool selfIsA);
    template <class F> static void SendToReceivers(Collider2D& self, F&& call);

    std::unordered_map<uint64_t, Pair> _pairs;
    std::vector<uint64_t> _changed;
};
