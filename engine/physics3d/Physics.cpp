/*
 * Answers queries over all loaded scenes by asking each scene's world in turn and merging the
 * results. Overlaps are appended to one shared list, while a ray keeps the nearest hit so far. The
 * trigger setting lives in a function-local static and is read at each query.
 */
#include "engine/physics3d/Physics.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SceneSystems.h"
#include "engine/physics3d/Physics3DWorld.h"

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 position, float radius, LayerMask layerMask) {
    if (radius < 0.0f) {
        Debug::LogWarning("Physics.OverlapSphere: negative radius " + std::to_string(radius) + " used as 0");
        radius = 0.0f;
    }
    std::vector<Collider*> found;
    const Shape3D sphere = Shape3D::Sphere(position, radius);
    ForEachSceneSystem<Physics3DWorld>(
        [&](Physics3DWorld& world) { world.OverlapShape(sphere, layerMask, queriesHitTriggers(), found); });
    return found;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    hit = {};
    const float length = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (length <= 0.0f || !(maxDistance > 0.0f)) return false;
    // With a unit direction, distances are in world units: (0, 0, 2) towards a surface 5 away
    // reports 5, not 2.5.
    const glm::vec3 unit = direction / length;
    ForEachSceneSystem<Physics3DWorld>([&](Physics3DWorld& world) {
        auto found = world.Raycast(origin, unit, maxDistance, layerMask, queriesHitTriggers());
        if (!found || (hit.collider && found->hit.distance >= hit.distance)) return;
        hit = {found->collider, origin + unit * found->hit.distance, found->hit.normal, found->hit.distance};
    });
    return hit.collider != nullptr;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

void Physics::SyncTransforms() {
    ForEachSceneSystem<Physics3DWorld>([](Physics3DWorld& world) { world.SyncTransforms(); });
}
