#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Finds the slot of a touching pair of colliders by its key, in the middle of a Box2D step where
// thousands of pairs begin and end: open addressing with linear probing, at most half full, and
// erasing shifts the run back so that no tombstones pile up. Key 0 is never used.
class ContactPairIndex {
public:
    static constexpr uint32_t None = UINT32_MAX;

    uint32_t Find(uint64_t key) const;
    // `key` must be absent.
    void Insert(uint64_t key, uint32_t slot);
    void Erase(uint64_t key);
    size_t size() const { return _count; }

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t slot = None;
    };

    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> _shift); }
    size_t Mask() const { return _entries.size() - 1; }
    void Grow();

    std::vector<Entry> _entries;
    size_t _count = 0;
    int _shift = 64;
};
