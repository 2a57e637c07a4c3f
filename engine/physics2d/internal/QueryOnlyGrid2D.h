#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/b2_collision.h>

struct ColliderPlacement2D;

// Static colliders that no body could touch live here instead of in Box2D's broad phase: queries
// and ray casts find them, but adding a picture of them costs no pair search and no tree
// balancing. Boxes and rays are in Box2D units, as the broad phase's are. A hierarchical grid: a
// collider goes to the level whose cells are larger than it, in the cell of its lower corner, so
// it reaches at most the next cells up and right.
class QueryOnlyGrid2D {
public:
    // Returns the level to hand back to Remove, with the same box.
    int Insert(const b2AABB& box, ColliderPlacement2D& collider);
    void Remove(int level, const b2AABB& box, ColliderPlacement2D& collider);

    // `report(collider)` for every collider that may overlap `box` (and a few near it).
    template <class F>
    void Query(const b2AABB& box, F&& report) const {
        ForEachCandidate(
            box, [](const b2AABB&) { return true; },
            [&](ColliderPlacement2D& collider) {
                report(collider);
                return true;
            });
    }

    // `cast(input, collider)` returns the fraction that clips the ray from then on (0 ends the
    // cast), or the input's own maximum to leave it.
    template <class F>
    void RayCast(const b2RayCastInput& input, F&& cast) const {
        b2RayCastInput clipped = input;
        b2AABB box;
        box.lowerBound = b2Min(input.p1, input.p1 + input.maxFraction * (input.p2 - input.p1));
        box.upperBound = b2Max(input.p1, input.p1 + input.maxFraction * (input.p2 - input.p1));
        // A long ray skips the cells it passes by.
        auto crosses = [&](const b2AABB& cell) {
            b2RayCastOutput output;
            return cell.Contains(b2AABB{clipped.p1, clipped.p1}) || cell.RayCast(&output, clipped);
        };
        ForEachCandidate(box, crosses, [&](ColliderPlacement2D& collider) {
            const float value = cast(clipped, collider);
            if (value == 0.0f) return false;
            if (value > 0.0f && value < clipped.maxFraction) clipped.maxFraction = value;
            return true;
        });
    }

private:
    static constexpr int LowestLevel = -12;  // cells of 1/4096 unit
    static constexpr int Levels = 32;
    using Cell = std::vector<ColliderPlacement2D*>;
    struct Level {
        std::unordered_map<uint64_t, Cell> cells;
        size_t colliders = 0;
    };

    static int LevelFor(const b2AABB& box);
    static float CellSize(int level);
    static int32_t CellIndex(float coordinate, float cellSize);
    static uint64_t Key(int32_t x, int32_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    // What a cell's colliders may cover: the cell and the next ones up and right.
    static b2AABB Reach(int32_t x, int32_t y, float size) {
        b2AABB reach;
        reach.lowerBound = {x * size, y * size};
        reach.upperBound = {(x + 2) * size, (y + 2) * size};
        return reach;
    }

    // `visit(collider)` returns false to stop; cells whose reach `wanted` refuses are skipped.
    template <class W, class F>
    void ForEachCandidate(const b2AABB& box, W&& wanted, F&& visit) const {
        for (int level = 0; level < Levels; ++level) {
            const Level& grid = _levels[level];
            if (grid.colliders == 0) continue;
            const float size = CellSize(level);
            const int32_t x0 = CellIndex(box.lowerBound.x - size, size), x1 = CellIndex(box.upperBound.x, size);
            const int32_t y0 = CellIndex(box.lowerBound.y - size, size), y1 = CellIndex(box.upperBound.y, size);
            const double range = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
            if (range > static_cast<double>(grid.cells.size())) {  // a big box: walk what is there
                for (const auto& [key, cell] : grid.cells) {
                    const auto x = static_cast<int32_t>(key >> 32), y = static_cast<int32_t>(key & 0xffffffffu);
                    if (x < x0 || x > x1 || y < y0 || y > y1 || !wanted(Reach(x, y, size))) continue;
                    for (ColliderPlacement2D* collider : cell)
                        if (!visit(*collider)) return;
                }
                continue;
            }
            for (int32_t x = x0; x <= x1; ++x)
                for (int32_t y = y0; y <= y1; ++y) {
                    auto found = grid.cells.find(Key(x, y));
                    if (found == grid.cells.end() || !wanted(Reach(x, y, size))) continue;
                    for (ColliderPlacement2D* collider : found->second)
                        if (!visit(*collider)) return;
                }
        }
    }

    std::array<Level, Levels> _levels;
};
