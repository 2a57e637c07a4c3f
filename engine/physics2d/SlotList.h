#pragma once

#include <cstdint>
#include <vector>

// A list whose members remember their index, so that leaving it costs O(1). Order is not kept.
template <class T, int32_t T::*Slot>
class SlotList {
public:
    void Add(T& item) {
        if (item.*Slot >= 0) return;
        item.*Slot = static_cast<int32_t>(_items.size());
        _items.push_back(&item);
    }
    void Remove(T& item) {
        const int32_t slot = item.*Slot;
        if (slot < 0) return;
        T* last = _items.back();
        _items[slot] = last;
        last->*Slot = slot;
        _items.pop_back();
        item.*Slot = -1;
    }
    // Empties the list and hands its members over; each is out of the list again.
    std::vector<T*> TakeAll() {
        std::vector<T*> taken = std::move(_items);
        _items.clear();
        for (T* item : taken) item->*Slot = -1;
        return taken;
    }
    const std::vector<T*>& items() const { return _items; }
    bool empty() const { return _items.empty(); }
    size_t size() const { return _items.size(); }

private:
    std::vector<T*> _items;
};
