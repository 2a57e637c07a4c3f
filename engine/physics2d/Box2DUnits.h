#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <glm/vec2.hpp>

#include "engine/physics2d/ConvexShape2D.h"

// Box2D is tuned for bodies of 0.1 to 10 metres and pads every broad-phase box by 0.1 m; a big
// picture's drops are a few hundredths of a scene unit across, and at one unit to the metre
// each falling drop would be paired with a hundred neighbours. The scene is handed to Box2D
// this many times larger (twice halves the melting scene's step; more would slow the big drops of
// small pictures, and Box2D moves a body at most 2 m a step, one scene unit here). A power of two,
// so positions go there and back exactly. Everything outside this folder speaks scene units.
struct Box2DUnits {
    static constexpr float PerSceneUnit = 2.0f;

    static b2Vec2 ToBox2D(b2Vec2 v) { return PerSceneUnit * v; }
    static b2Vec2 ToBox2D(glm::vec2 v) { return {PerSceneUnit * v.x, PerSceneUnit * v.y}; }
    static b2AABB ToBox2D(const b2AABB& box) { return {ToBox2D(box.lowerBound), ToBox2D(box.upperBound)}; }
    static ConvexShape2D ToBox2D(ConvexShape2D shape) {
        for (b2Vec2& v : shape.vertices) v = ToBox2D(v);
        shape.radius *= PerSceneUnit;
        return shape;
    }
    // Torques and angular impulses carry a length squared: a moment arm and an inertia.
    static float TorqueToBox2D(float torque) { return PerSceneUnit * PerSceneUnit * torque; }

    static b2Vec2 FromBox2D(b2Vec2 v) { return (1.0f / PerSceneUnit) * v; }
    static glm::vec2 ToScene(b2Vec2 v) {
        const b2Vec2 scene = FromBox2D(v);
        return {scene.x, scene.y};
    }
    static float LengthFromBox2D(float length) { return length / PerSceneUnit; }
    static b2Transform FromBox2D(const b2Transform& xf) { return {FromBox2D(xf.p), xf.q}; }
};
