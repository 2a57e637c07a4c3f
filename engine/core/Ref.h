/*
 * Pairs a typed pointer with the target's shared lifeline and checks that lifeline on each access,
 * so all copies go empty together.
 */
#pragma once

#include "engine/core/Object.h"

// A weak handle: yields nullptr once its target is destroyed, never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        // The upcast needs the full definition of T here; merely declaring a Ref<T> field does
        // not.
        if (object) _lifeline = static_cast<Object*>(object)->lifeline();
    }

    T* get() const { return _lifeline && _lifeline->object ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two handles whose targets are both destroyed compare equal, since each yields null.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    LifelinePtr _lifeline;
    T* _ptr = nullptr;
};
