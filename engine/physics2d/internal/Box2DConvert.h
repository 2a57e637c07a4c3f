#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <glm/vec2.hpp>

#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/ConvexShape2D.h"

// Where the scene meets Box2D. Inside this folder a b2 type always carries Box2D units and a glm
// type scene units; these are the only crossings.

inline b2Vec2 ToBox2D(const Box2DUnits& units, glm::vec2 v) { return {units.perSceneUnit * v.x, units.perSceneUnit * v.y}; }
inline b2AABB ToBox2D(const Box2DUnits& units, const Aabb2D& box) {
    return {ToBox2D(units, box.min), ToBox2D(units, box.max)};
}
// Torques and angular impulses carry a length squared: a moment arm and an inertia.
inline float TorqueToBox2D(const Box2DUnits& units, float torque) {
    return units.perSceneUnit * units.perSceneUnit * torque;
}

inline glm::vec2 ToScene(const Box2DUnits& units, b2Vec2 v) {
    const b2Vec2 scene = (1.0f / units.perSceneUnit) * v;
    return {scene.x, scene.y};
}
inline float LengthToScene(const Box2DUnits& units, float length) { return length / units.perSceneUnit; }
inline Pose2D ToScene(const Box2DUnits& units, const b2Transform& xf) { return {ToScene(units, xf.p), xf.q.c, xf.q.s}; }
