#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/Ref.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ContactPairIndex.h"

class Collider2D;
struct ColliderPlacement2D;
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
    void SetUnits(const Box2DUnits* units) { _units = units; }
    size_t pairCount() const { return _index.size(); }

    // A fixture carries its collider's id in the filter bits the layer filter leaves unused, so
    // that telling pairs apart in the step reads only the fixtures Box2D is already reading.
    static void StampColliderId(b2Filter& filter, uint32_t id) {
        filter.categoryBits = static_cast<uint16>(id & 0xFFFFu);
        filter.maskBits = static_cast<uint16>(id >> 16);
    }
    static uint32_t ColliderId(const b2Fixture& fixture) {
        const b2Filter& filter = fixture.GetFilterData();
        return static_cast<uint32_t>(filter.categoryBits) | (static_cast<uint32_t>(filter.maskBits) << 16);
    }

private:
    const Box2DUnits* _units = nullptr;  // the world's
    // In scene units.
    struct FirstTouch {
        std::array<glm::vec2, 2> points{};
        std::array<float, 2> separations{};
        int pointCount = 0;
        glm::vec2 normal{0.0f};  // from a to b
        glm::vec2 velocityA{0.0f};
        glm::vec2 velocityB{0.0f};
    };
    struct Pair {
        uint64_t key = 0;
        Ref<Collider2D> a;  // the lower id
        Ref<Collider2D> b;
        int touching = 0;
        bool reported = false;
        bool queued = false;
        bool trigger = false;
        FirstTouch first;
    };

    static uint64_t Key(const b2Contact& contact);
    uint32_t MakePair(uint64_t key, const ColliderPlacement2D& a, const ColliderPlacement2D& b);
    void FreePair(uint32_t slot);
    void Queue(uint32_t slot);
    // The queue names pairs by slot, which stays theirs until they are freed. Callbacks never add
    // pairs (only a step does), but no reference into `_pairs` is held across one all the same.
    void Process(uint32_t slot);
    void RecordFirstTouch(b2Contact& contact, Pair& pair);
    static void SendTrigger(Collider2D& self, Collider2D& other, bool enter);
    static void SendCollision(Collider2D& self, Collider2D& other, const FirstTouch& touch, bool selfIsA);
    template <class F> static void SendToReceivers(Collider2D& self, F&& call);

    std::vector<Pair> _pairs;
    std::vector<uint32_t> _freeSlots;
    ContactPairIndex _index;
    std::vector<uint32_t> _changed;
    std::vector<uint32_t> _processing;
};
