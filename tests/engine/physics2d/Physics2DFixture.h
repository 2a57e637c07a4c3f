/*
 * Supplies 2D physics tests with an empty scene, builders for a ball that falls and a box that has
 * no body of its own, and a component that records contact callbacks in the order they arrive.
 * Tests build objects, run frames and then compare the recorded events.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/engine/core/EngineFixture.h"

// Writes down every 2D contact callback its object receives, as "enter:other" and the like.
class ContactLog : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        // Logged before the hook runs, because onEnter may destroy the other object and its name
        // could not be read afterwards.
        events.push_back("enter:" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit:" + other.gameObject().name()); }
    void OnCollisionEnter2D(Collision2D& collision) override {
        events.push_back("collide:" + collision.gameObject().name());
        // Holds the latest collision only. Its collider pointers must not be used once those
        // objects are destroyed.
        last = collision;
    }

    std::vector<std::string> events;
    std::function<void(Collider2D&)> onEnter;
    Collision2D last;
};

// A real engine and scene with a helper or two for building bodies.
class Physics2DTest : public EngineTest {
protected:
    void SetUp() override { LoadScene([](Scene&) {}); }

    static GameObject* Ball(const std::string& name, glm::vec2 position, float radius = 0.25f) {
        GameObject* ball = GameObject::Create(name);
        ball->transform().SetPosition({position, 0.0f});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return ball;
    }
    static GameObject* Box(const std::string& name, glm::vec2 position, glm::vec2 size, bool trigger = false) {
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition({position, 0.0f});
        auto* collider = box->AddComponent<BoxCollider2D>();
        collider->SetSize(size);
        collider->SetIsTrigger(trigger);
        return box;
    }
    // Looked up anew on each call, since loading a scene replaces the world; do not keep the
    // reference across a load.
    Physics2DWorld& world() { return SceneManager::GetActiveScene().System<Physics2DWorld>(); }
};
