#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Component;

// The components that receive one hook. Removal leaves a hole that iteration skips, additions
// made while the list is walked wait for the next walk, and holes are squeezed out after a walk,
// so components may come and go from inside their own hooks.
class HookList {
public:
    explicit HookList(int slot) : _slot(slot) {}

    void Add(Component* component);
    void Remove(Component* component);
    size_t size() const { return _items.size() - _holes; }

    template <class F>
    void ForEach(F&& call) {
        ++_walking;
        const size_t count = _items.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* component = _items[i]) call(*component);
        --_walking;
        if (_walking == 0 && _holes > 0) Compact();
    }

private:
    void Compact();

    std::vector<Component*> _items;
    size_t _holes = 0;
    int _walking = 0;
    int _slot;  // index into Component::_hookIndex
};
