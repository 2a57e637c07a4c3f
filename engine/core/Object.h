#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class Object;

// Shared by every handle to one object; cleared when the object is destroyed so that handles see
// absence instead of a dangling pointer. Counted in place rather than by std::shared_ptr, so that
// the object and each handle carry one pointer (a picture holds thousands of both).
struct Lifeline {
    Object* object = nullptr;
    std::atomic<uint32_t> refs{0};
};

// An owning pointer to a lifeline; the last one frees it.
class LifelinePtr {
public:
    LifelinePtr() = default;
    LifelinePtr(std::nullptr_t) {}
    explicit LifelinePtr(Lifeline* lifeline) : _lifeline(lifeline) { Acquire(); }
    LifelinePtr(const LifelinePtr& other) : _lifeline(other._lifeline) { Acquire(); }
    LifelinePtr(LifelinePtr&& other) noexcept : _lifeline(std::exchange(other._lifeline, nullptr)) {}
    LifelinePtr& operator=(LifelinePtr other) noexcept {
        std::swap(_lifeline, other._lifeline);
        return *this;
    }
    ~LifelinePtr() { Release(); }

    Lifeline* get() const { return _lifeline; }
    Lifeline* operator->() const { return _lifeline; }
    explicit operator bool() const { return _lifeline != nullptr; }

private:
    void Acquire() {
        if (_lifeline) _lifeline->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() {
        if (_lifeline && _lifeline->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _lifeline;
    }

    Lifeline* _lifeline = nullptr;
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

    const LifelinePtr& lifeline();

protected:
    virtual void DestroyNow() = 0;
    void MarkDestroyed();

private:
    LifelinePtr _lifeline;  // made on first use: most objects never get a handle
    bool _destroyed = false;
};
