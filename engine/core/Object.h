#pragma once

#include <memory>
#include <string>

class Object;

// Shared by every handle to one object; cleared when the object is destroyed so that handles see
// absence instead of a dangling pointer.
struct Lifeline {
    Object* object = nullptr;
};

// Base of everything the engine can destroy. Destroyed objects count as absent: `IsAlive` is the
// engine's "destroyed" test, and `Ref<T>` is the handle for fields whose target may die.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return !_destroyed; }
    static bool IsAlive(const Object* object) { return object && object->IsAlive(); }

    // Queues destruction for the end of the frame, or `delaySeconds` of game time later.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once (hooks run now); the memory is released at the end of the frame.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<Lifeline>& lifeline();

protected:
    virtual void DestroyNow() = 0;
    void MarkDestroyed();

private:
    std::shared_ptr<Lifeline> _lifeline;  // made on first use: most objects never get a handle
    bool _destroyed = false;
};
