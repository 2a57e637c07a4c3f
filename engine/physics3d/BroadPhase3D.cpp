/*
 * Finds the colliders near a box by hashing the grid cells each one covers. Insert writes the cell
 * range and the large flag into the collider, and Remove relies on them to find its entries again.
 * Query stamps the colliders it reports, so two queries must not run at once.
 */
#include "engine/physics3d/BroadPhase3D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/Collider.h"

BroadPhase3D::Range BroadPhase3D::RangeOf(const Bounds& box) {
    const glm::vec3 lo = box.min() / CellSize, hi = box.max() / CellSize;
    Range range;
    // Floor, not a plain cast: x = -1 lies in cell -1, but -0.5 would be cut to 0.
    range.min = glm::ivec3(std::floor(lo.x), std::floor(lo.y), std::floor(lo.z));
    range.max = glm::ivec3(std::floor(hi.x), std::floor(hi.y), std::floor(hi.z));
    return range;
}

uint64_t BroadPhase3D::Key(int x, int y, int z) {
    // Keeps 21 bits per axis, so cells 2^21 apart share a key; that only adds candidates for the
    // caller's box test.
    auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1FFFFFu); };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

bool BroadPhase3D::IsLarge(const Range& range) {
    const glm::ivec3 span = range.max - range.min + 1;
    const int64_t cells = static_cast<int64_t>(span.x) * span.y * span.z;
    // The limit of 64 is a box four cells wide on each axis. An inverted box can count zero or
    // less and goes to the list too, as the cell loop would file it nowhere.
    return cells > MaxCellsPerEntry || cells <= 0;
}

template <class F>
void BroadPhase3D::ForEachCell(const Range& range, F&& visit) {
    for (int x = range.min.x; x <= range.max.x; ++x)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int z = range.min.z; z <= range.max.z; ++z) visit(Key(x, y, z));
}

void BroadPhase3D::Insert(Collider& collider, const Bounds& box) {
    const Range range = RangeOf(box);
    collider._cellMin = range.min;
    collider._cellMax = range.max;
    collider._inBroadPhase = true;
    collider._large = IsLarge(range);
    if (collider._large) {
        _large.push_back(&collider);
        return;
    }
    ForEachCell(range, [&](uint64_t key) { _cells[key].push_back(&collider); });
}

void BroadPhase3D::Remove(Collider& collider) {
    if (!collider._inBroadPhase) return;
    collider._inBroadPhase = false;
    if (collider._large) {
        std::erase(_large, &collider);
        return;
    }
    ForEachCell({collider._cellMin, collider._cellMax}, [&](uint64_t key) {
        auto it = _cells.find(key);
        if (it == _cells.end()) return;
        auto& entries = it->second;
        auto found = std::find(entries.begin(), entries.end(), &collider);
        if (found != entries.end()) {
            *found = entries.back();
            entries.pop_back();
        }
        if (entries.empty()) _cells.erase(it);
    });
}

void BroadPhase3D::Move(Collider& collider, const Bounds& box) {
    const Range range = RangeOf(box);
    // Cells hold no boxes, so a move within the same cells leaves nothing to update.
    if (collider._inBroadPhase && !collider._large && range.min == collider._cellMin && range.max == collider._cellMax)
        return;
    Remove(collider);
    Insert(collider, box);
}

void BroadPhase3D::Query(const Bounds& box, std::vector<Collider*>& out) {
    // Skips 0 when the counter wraps, so a collider stamped 0 is not taken as already seen.
    if (++_stamp == 0) ++_stamp;
    auto add = [&](Collider* collider) {
        if (collider->_broadPhaseStamp == _stamp) return;
        collider->_broadPhaseStamp = _stamp;
        out.push_back(collider);
    };
    for (Collider* collider : _large) add(collider);
    const Range range = RangeOf(box);
    // For a big box, walking the filled cells replaces a lookup for each cell in its range.
    if (IsLarge(range)) {
        for (auto& [key, entries] : _cells)
            for (Collider* collider : entries) add(collider);
        return;
    }
    ForEachCell(range, [&](uint64_t key) {
        auto it = _cells.find(key);
        if (it != _cells.end())
            for (Collider* collider : it->second) add(collider);
    });
}
