#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics2d/LayerMask.h"

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The 3D physics settings and queries, over every loaded scene's world, after moved transforms
// have reached it. Only enabled colliders of active objects are found.
class Physics {
public:
    static constexpr uint32_t AllLayers = LayerMask::Everything;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"

    static std::vector<Collider*> OverlapSphere(glm::vec3 position, float radius,
                                                LayerMask layerMask = DefaultRaycastLayers);
    // The nearest collider along the ray; one that contains the origin is not hit.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = DefaultRaycastLayers);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = DefaultRaycastLayers);

    static glm::vec3 gravity() { return Gravity(); }
    static void SetGravity(glm::vec3 gravity) { Gravity() = gravity; }
    static bool queriesHitTriggers() { return HitTriggers(); }
    static void SetQueriesHitTriggers(bool hit) { HitTriggers() = hit; }
    static void SyncTransforms();

private:
    static glm::vec3& Gravity() {
        static glm::vec3 gravity{0.0f, -9.81f, 0.0f};
        return gravity;
    }
    static bool& HitTriggers() {
        static bool hit = true;
        return hit;
    }
};
