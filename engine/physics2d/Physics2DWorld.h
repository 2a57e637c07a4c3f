#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Scene.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/ConvexShape2D.h"

class Collider2D;
class GameObject;
struct Physics2DWorldState;

// The 2D physics of one scene: a Box2D world stepped after the fixed updates of each fixed step.
// Each step: moved transforms reach their bodies and fixtures, Box2D steps, awake bodies move
// their transforms, then the trigger and collision callbacks run, when bodies may be made, moved
// and destroyed freely. Everything here is in scene units; Box2D's side stays in this folder.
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
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};
        float fraction = 0.0f;
    };
    std::optional<RayHit> Raycast(glm::vec2 from, glm::vec2 to, uint32_t mask, bool hitTriggers);
    // The layer collision matrix changed.
    void RefilterAll();
    void SetGravity(glm::vec2 gravity);

    const Box2DUnits& units() const;
    // Chooses how much larger Box2D sees this world; only before any body or collider joins it
    // (false, with a warning, after).
    bool SetUnits(float perSceneUnit);

    // What Box2D holds now, for benches and tests. Fixtures count broad-phase proxies (a capsule
    // has three); contacts are pairs whose boxes overlap, touching those whose shapes do.
    struct Census {
        int bodies = 0;
        int awakeBodies = 0;  // dynamic ones
        int fixtures = 0;
        int contacts = 0;
        int touching = 0;
    };
    Census census() const;
    int bodyCount() const;
    int staticBodyCount() const;
    bool locked() const;

    // The Box2D side, whose type only this folder's sources know.
    Physics2DWorldState& state() { return *_state; }

private:
    std::unique_ptr<Physics2DWorldState> _state;
};
