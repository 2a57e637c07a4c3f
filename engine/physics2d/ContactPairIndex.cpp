/*
 * Maps nonzero pair keys to slots in a table whose size is a power of two. The high bits of the
 * multiplied key pick a home entry, and a probe walks on from there, wrapping round, until it
 * meets the key or an empty entry. The half-full limit guarantees that an empty entry exists, so a
 * search for an absent key ends.
 */
#include "engine/physics2d/ContactPairIndex.h"

uint32_t ContactPairIndex::Find(uint64_t key) const {
    if (_entries.empty()) return None;
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
        const Entry& entry = _entries[i];
        if (entry.key == key) return entry.slot;
        if (entry.key == 0) return None;
    }
}

void ContactPairIndex::Insert(uint64_t key, uint32_t slot) {
    // In a table of 256 the 128th key still fits; the 129th doubles it.
    if (2 * (_count + 1) > _entries.size()) Grow();
    size_t i = Home(key);
    while (_entries[i].key != 0) i = (i + 1) & Mask();
    _entries[i] = {key, slot};
    ++_count;
}

void ContactPairIndex::Erase(uint64_t key) {
    if (_entries.empty()) return;
    size_t hole = Home(key);
    while (_entries[hole].key != key) {
        if (_entries[hole].key == 0) return;
        hole = (hole + 1) & Mask();
    }
    // Pull back each later entry of the run that may sit in the hole without passing its home.
    for (size_t i = (hole + 1) & Mask(); _entries[i].key != 0; i = (i + 1) & Mask()) {
        const size_t home = Home(_entries[i].key);
        // With the hole at 5 and an entry at 7, home 6 gives 1 < 2 and it stays; home 4 gives 3
        // and it moves.
        const bool homeAfterHole = ((i - home) & Mask()) < ((i - hole) & Mask());
        if (homeAfterHole) continue;
        _entries[hole] = _entries[i];
        hole = i;
    }
    _entries[hole] = {};
    --_count;
}

void ContactPairIndex::Grow() {
    std::vector<Entry> old;
    old.swap(_entries);
    const size_t capacity = old.empty() ? 256 : old.size() * 2;
    _entries.assign(capacity, Entry{});
    // The shift leaves as many high bits as the capacity needs: 256 entries give 56, so homes run
    // 0..255.
    _shift = 64;
    for (size_t c = capacity; c > 1; c >>= 1) --_shift;
    _count = 0;
    for (const Entry& entry : old)
        if (entry.key != 0) Insert(entry.key, entry.slot);
}
