#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"

class Collider;

// A hash grid of world boxes. A box that would span too many cells sits on a list that every
// query reads, so that a ground slab costs one entry rather than thousands.
class BroadPhase3D {
public:
    static constexpr float CellSize = 2.0f;
    static constexpr int MaxCellsPerEntry = 64;

    void Insert(Collider& collider, const Bounds& box);
    void Remove(Collider& collider);
    void Move(Collider& collider, const Bounds& box);

    // Appends every entry whose cells meet `box`, each once; callers test the boxes themselves.
    void Query(const Bounds& box, std::vector<Collider*>& out);

    size_t largeCount() const { return _large.size(); }

private:
    struct Range {
        glm::ivec3 min{0};
        glm::ivec3 max{-1};
    };
    static Range RangeOf(const Bounds& box);
    static uint64_t Key(int x, int y, int z);
    static bool IsLarge(const Range& range);
    template <class F>
    static void ForEachCell(const Range& range, F&& visit);

    std::unordered_map<uint64_t, std::vector<Collider*>> _cells;
    std::vector<Collider*> _large;
    uint32_t _stamp = 0;
};
