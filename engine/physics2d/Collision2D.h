#pragma once

#include <array>

#include <glm/vec2.hpp>

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// Where two solid colliders first touched.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // out of the incoming collider, towards the receiver
    float separation = 0.0f;
};

// What OnCollisionEnter2D receives. `collider` is the incoming one, `otherCollider` the
// receiver's own; likewise for the rigid bodies (none for a static collider). Valid only
// during the call.
class Collision2D {
public:
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of the incoming body relative to the receiver's at first touch: a ball landing on
    // the floor sees the floor come up at it.
    glm::vec2 relativeVelocity{0.0f};
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    GameObject& gameObject() const;
    Transform& transform() const;
    const ContactPoint2D& GetContact(int index) const { return contacts.at(index); }
};
