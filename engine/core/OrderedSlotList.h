#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Members that come and go while the list keeps their order, each remembering its index (where
// `IndexOf` says, -1 when out). Removal leaves a hole, so it is O(1) and safe inside a walk;
// members added during a walk wait for the next one. Holes are squeezed out, keeping the order,
// once they are half the list and nothing walks it, or when the owner asks.
template <class T, class IndexOf>
class OrderedSlotList {
public:
    explicit OrderedSlotList(IndexOf indexOf = {}) : _indexOf(indexOf) {}

    bool Contains(T& item) const { return _indexOf(item) >= 0; }
    size_t size() const { return _slots.size() - _holes; }
    bool empty() const { return size() == 0; }
    // Members and holes (null), in order.
    const std::vector<T*>& slots() const { return _slots; }

    void Add(T& item) {
        int32_t& index = _indexOf(item);
        if (index >= 0) return;
        index = static_cast<int32_t>(_slots.size());
        _slots.push_back(&item);
    }

    void Remove(T& item) {
        int32_t& index = _indexOf(item);
        if (index < 0) return;
        _slots[index] = nullptr;
        index = -1;
        ++_holes;
        if (_walking > 0) return;
        while (!_slots.empty() && !_slots.back()) {
            _slots.pop_back();
            --_holes;
        }
        CompactIfSparse();
    }

    template <class F>
    void ForEach(F&& call) {
        ++_walking;
        const size_t count = _slots.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = _slots[i]) call(*item);
        --_walking;
        CompactIfSparse();
    }

    void Compact() {
        if (_holes == 0 || _walking > 0) return;
        size_t kept = 0;
        for (T* item : _slots) {
            if (!item) continue;
            _indexOf(*item) = static_cast<int32_t>(kept);
            _slots[kept++] = item;
        }
        _slots.resize(kept);
        _holes = 0;
    }

    void CompactIfSparse() {
        if (_holes > 0 && _holes * 2 >= _slots.size()) Compact();
    }

    // Moves a member to `position` among the members (clamped), closing the holes first.
    void Move(T& item, size_t position) {
        Compact();
        const int32_t from = _indexOf(item);
        if (from < 0) return;
        _slots.erase(_slots.begin() + from);
        if (position > _slots.size()) position = _slots.size();
        _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(position), &item);
        for (size_t i = 0; i < _slots.size(); ++i) _indexOf(*_slots[i]) = static_cast<int32_t>(i);
    }

private:
    std::vector<T*> _slots;
    size_t _holes = 0;
    int _walking = 0;
    [[no_unique_address]] IndexOf _indexOf;
};
