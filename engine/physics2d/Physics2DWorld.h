#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/Scene.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactEvents2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/ConvexShape2D.h"
#include "engine/physics2d/QueryOnlyGrid2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SlotList.h"

// The 2D physics of one scene: a Box2D world stepped after the fixed updates of each fixed step.
// Each step: moved transforms reach their bodies and fixtures, Box2D steps, awake bodies move
// their transforms, then the trigger and collision callbacks run, when bodies may be made, moved
// and destroyed freely.
class Physics2DWorld final : public SceneSystem {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    // Static colliders share static bodies of this many fixtures. Box2D walks a body's fixture list
    // to destroy one (pictures melt a fixture at a time) and its contact list for every new pair,
    // so small shares keep both walks short; the extra static bodies cost the step nothing.
    static constexpr int FixturesPerStaticBody = 16;

    explicit Physics2DWorld(Scene& scene);
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // The world of the object's scene, made on first use.
    static Physics2DWorld& Of(const GameObject& object);

    void FixedStep(float dt) override;
    // Brings bodies and fixtures up to date with transforms moved since the last step.
    void SyncTransforms();

    // Enabled colliders on a layer of `mask` that overlap `shape`, each once.
    void Overlap(const ConvexShape2D& shape, uint32_t mask, bool hitTriggers, std::vector<Collider2D*>& out);
    struct RayHit {
        Collider2D* collider = nullptr;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction = 0.0f;
    };
    std::optional<RayHit> Raycast(b2Vec2 from, b2Vec2 to, uint32_t mask, bool hitTriggers);
    // The layer collision matrix changed.
    void RefilterAll();

    const Box2DUnits& units() const { return _units; }
    // Chooses how much larger Box2D sees this world; only before any body or collider joins it
    // (false, with a warning, after).
    bool SetUnits(float perSceneUnit);

    // What Box2D holds now, for benches and tests. Fixtures count broad-phase proxies (a capsule
    // has three); contacts are pairs whose boxes overlap, touching those whose shapes do.
    struct Census {
        int bodies = 0;
        int awakeBodies = 0;  // dynamic or kinematic
        int fixtures = 0;
        int contacts = 0;
        int touching = 0;
    };
    Census census() const;

    b2World& box2d() { return _world; }
    int bodyCount() const { return _world.GetBodyCount(); }
    int staticBodyCount() const { return static_cast<int>(_statics.size()); }
    bool locked() const { return _world.IsLocked(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct StaticChunk {
        b2Body* body = nullptr;
        int fixtures = 0;
    };

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void MarkDirty(Collider2D& collider) { _dirty.Add(collider); }
    void Register(Rigidbody2D& body) { _rigidbodies.Add(body); }
    void Unregister(Rigidbody2D& body);
    void MarkMoved(Rigidbody2D& body) { _moved.Add(body); }
    void QueueMove(Rigidbody2D& body) { _moving.Add(body); }
    // Null, with an error, while the world is stepping.
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    b2Body& StaticBodyWithRoom(int32_t& chunk);
    void ClaimStaticFixtures(int32_t chunk, int count) { _statics[chunk].fixtures += count; }
    void ReleaseStaticFixtures(int32_t chunk, int count);
    // Box2D updates a contact only while one side is awake, and a static fixture never is: a
    // static collider placed onto a sleeping body would touch it unseen.
    void WakeBodiesTouching(const b2AABB& box);
    // A static collider on a layer that no body's layer collides with needs no Box2D fixture.
    bool TouchesNoBody(int layer) const {
        return layer < 0 || layer >= 32 || (Physics2D::GetLayerCollisionMask(layer) & _bodyLayers) == 0;
    }
    // Once a layer has had a body it keeps counting, so colliders do not move in and out of Box2D.
    void NoteBodyLayer(int layer);
    void PromoteQueryOnly();
    bool pullingTransforms() const { return _pullingTransforms; }
    void PullTransforms();

    Box2DUnits _units;
    b2World _world;
    std::unique_ptr<b2ContactFilter> _filter;
    ContactEvents2D _events;
    QueryOnlyGrid2D _queryOnly;
    uint32_t _bodyLayers = 0;
    std::vector<StaticChunk> _statics;
    size_t _openChunk = 0;
    SlotList<Collider2D, &Collider2D::_registeredSlot> _colliders;
    SlotList<Collider2D, &Collider2D::_dirtySlot> _dirty;
    SlotList<Rigidbody2D, &Rigidbody2D::_registeredSlot> _rigidbodies;
    SlotList<Rigidbody2D, &Rigidbody2D::_movedSlot> _moved;
    SlotList<Rigidbody2D, &Rigidbody2D::_moveSlot> _moving;
    uint32_t _nextColliderId = 1;
    uint32_t _queryStamp = 0;
    bool _pullingTransforms = false;
};
