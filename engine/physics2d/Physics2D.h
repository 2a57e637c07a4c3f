#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/LayerMask.h"

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics settings and queries. Queries look at every loaded scene's world, after moved
// transforms have reached it, and find enabled colliders of active objects only; the results are
// new lists, in the broad phase's order. Angles are degrees, counter-clockwise.
class Physics2D {
public:
    static constexpr uint32_t AllLayers = LayerMask::Everything;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"

    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 point, float radius,
                                                     LayerMask layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(glm::vec2 point, float radius, LayerMask layerMask = DefaultRaycastLayers);
    // `size` and `direction` as a CapsuleCollider2D's; `angle` turns it about its centre.
    static std::vector<Collider2D*> OverlapCapsuleAll(glm::vec2 point, glm::vec2 size, CapsuleDirection2D direction,
                                                      float angle, LayerMask layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, LayerMask layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(glm::vec2 point, LayerMask layerMask = DefaultRaycastLayers);
    // The nearest collider along the ray; a ray that starts inside a collider does not hit it.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                LayerMask layerMask = DefaultRaycastLayers);

    // The layer collision matrix: which layers' colliders touch, trigger or collide.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static uint32_t GetLayerCollisionMask(int layer);
    static bool LayersCollide(int layer1, int layer2) {
        return layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32 && ((Matrix()[layer1] >> layer2) & 1u) != 0;
    }

    static glm::vec2 gravity() { return Gravity(); }
    static void SetGravity(glm::vec2 gravity);
    static bool queriesHitTriggers() { return HitTriggers(); }
    static void SetQueriesHitTriggers(bool hit) { HitTriggers() = hit; }
    // Moves bodies and fixtures to their transforms now rather than at the next step or query.
    static void SyncTransforms();

private:
    static std::array<uint32_t, 32>& Matrix() {
        static std::array<uint32_t, 32> rows = [] {
            std::array<uint32_t, 32> all;
            all.fill(LayerMask::Everything);
            return all;
        }();
        return rows;
    }
    static glm::vec2& Gravity() {
        static glm::vec2 gravity{0.0f, -9.81f};
        return gravity;
    }
    static bool& HitTriggers() {
        static bool hit = true;
        return hit;
    }
    static std::vector<Collider2D*> Overlap(const ConvexShape2D& shape, LayerMask layerMask);
};
