/*
 * Answers queries and applies settings across the physics worlds of all scenes. A query turns its
 * arguments into one shape or segment, hands it to each world in turn, and merges what comes back.
 * Settings live in function-local statics shared by all worlds, so a change is stored first and
 * then pushed to the worlds that exist. Bad layers and negative sizes are reported and neutralised
 * before they reach a world.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SceneSystems.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace {

// Guards the shifts and row lookups of the callers, which would be undefined for a layer outside
// 0..31.
bool ValidLayer(int layer, const char* operation) {
    if (layer >= 0 && layer < LayerMask::Count) return true;
    Debug::LogWarning(std::string("Physics2D.") + operation + ": layer " + std::to_string(layer) +
                      " is out of range 0..31; ignored");
    return false;
}

// NaN fails the comparison as well, so it too becomes 0.
float NonNegative(float value, const char* operation) {
    if (value >= 0.0f) return value;
    Debug::LogWarning(std::string("Physics2D.") + operation + ": negative size " + std::to_string(value) + " used as 0");
    return 0.0f;
}

}  // namespace

// Each world appends to the same list, so results are grouped by scene.
std::vector<Collider2D*> Physics2D::Overlap(const ConvexShape2D& shape, LayerMask layerMask) {
    std::vector<Collider2D*> found;
    ForEachSceneSystem<Physics2DWorld>(
        [&](Physics2DWorld& world) { world.Overlap(shape, layerMask, queriesHitTriggers(), found); });
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, LayerMask layerMask) {
    return Overlap(ConvexShape2D::Circle(point, NonNegative(radius, "OverlapCircleAll")), layerMask);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 point, float radius, LayerMask layerMask) {
    auto found = OverlapCircleAll(point, radius, layerMask);
    // This is the first collider reported, not the nearest one.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCapsuleAll(glm::vec2 point, glm::vec2 size, CapsuleDirection2D direction,
                                                      float angle, LayerMask layerMask) {
    size = {NonNegative(size.x, "OverlapCapsuleAll"), NonNegative(size.y, "OverlapCapsuleAll")};
    const float radians = glm::radians(angle);
    // `axisY` is `axisX` turned a quarter counter-clockwise: an angle of 90 gives about (0, 1) and
    // (-1, 0).
    const glm::vec2 axisX(std::cos(radians), std::sin(radians)), axisY(-axisX.y, axisX.x);
    return Overlap(CapsuleCollider2D::Shape(point, size, direction, axisX, axisY), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, LayerMask layerMask) {
    // A circle of radius 0 is a bare point, and since a distance of 0 counts as overlap, a point
    // on an edge hits.
    return Overlap(ConvexShape2D::Circle(point, 0.0f), layerMask);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask layerMask) {
    auto found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask layerMask) {
    RaycastHit2D best;
    const float length = glm::length(direction);
    // The negated comparison also turns away a NaN distance, and a zero direction could not be
    // normalised below.
    if (length <= 0.0f || !(distance > 0.0f)) return best;
    // The default distance is infinite and would put the end point at infinity.
    distance = std::min(distance, 1e5f);  // Box2D casts segments
    const glm::vec2 end = origin + direction / length * distance;
    ForEachSceneSystem<Physics2DWorld>([&](Physics2DWorld& world) {
        auto hit = world.Raycast(origin, end, layerMask, queriesHitTriggers());
        // All worlds cast the same segment, so their fractions compare directly; on a tie the
        // earlier world's hit stays.
        if (!hit || (best && hit->fraction >= best.fraction)) return;
        // The fraction is of the clamped distance: 0.25 of a ray of 10 is a hit at 2.5.
        best = {hit->collider, hit->point, hit->normal, hit->fraction * distance, hit->fraction};
    });
    return best;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    auto& rows = Matrix();
    // The matrix is kept symmetric, so either layer's row gives the same answer; for a layer
    // against itself both writes touch one bit.
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        rows[layer1] &= ~bit2;
        rows[layer2] &= ~bit1;
    } else {
        rows[layer1] |= bit2;
        rows[layer2] |= bit1;
    }
    // Contacts that already exist were filtered by the old matrix, so they must be looked at
    // again.
    ForEachSceneSystem<Physics2DWorld>([](Physics2DWorld& world) { world.RefilterAll(); });
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer reads as not ignored here, although `LayersCollide` says false for it as well.
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) return false;
    return !LayersCollide(layer1, layer2);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
    return Matrix()[layer];
}

void Physics2D::SetGravity(glm::vec2 gravity) {
    // Stored as well as pushed, because `SetUnits` reads it back to rescale a world's gravity.
    Gravity() = gravity;
    ForEachSceneSystem<Physics2DWorld>([gravity](Physics2DWorld& world) { world.SetGravity(gravity); });
}

void Physics2D::SyncTransforms() {
    ForEachSceneSystem<Physics2DWorld>([](Physics2DWorld& world) { world.SyncTransforms(); });
}
