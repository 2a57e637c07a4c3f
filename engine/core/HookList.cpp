#include "engine/core/HookList.h"

#include "engine/core/Component.h"

void HookList::Add(Component* component) {
    int32_t& index = component->_hookIndex[_slot];
    if (index >= 0) return;
    index = static_cast<int32_t>(_items.size());
    _items.push_back(component);
}

void HookList::Remove(Component* component) {
    int32_t& index = component->_hookIndex[_slot];
    if (index < 0) return;
    _items[index] = nullptr;
    index = -1;
    ++_holes;
    if (_walking == 0 && _holes > 64 && _holes * 2 > _items.size()) Compact();
}

void HookList::Compact() {
    size_t kept = 0;
    for (Component* component : _items) {
        if (!component) continue;
        component->_hookIndex[_slot] = static_cast<int32_t>(kept);
        _items[kept++] = component;
    }
    _items.resize(kept);
    _holes = 0;
}
