/*
 * Files each collider under a single cell of a stack of hash grids, chosen by the size and lower
 * corner of its box. Remove works out that cell again, so a box that changed since Insert would
 * miss the entry.
 */
#include "engine/physics2d/internal/QueryOnlyGrid2D.h"

#include <algorithm>
#include <cmath>

int QueryOnlyGrid2D::LevelFor(const b2AABB& box) {
    const float extent = std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
    // Written this way round to catch NaN as well as zero, which log2 could not turn into a level.
    if (!(extent > 0.0f)) return 0;
    // Cells four times the collider: a pixel shares its cell with a dozen neighbours.
    const int exponent = static_cast<int>(std::ceil(std::log2(extent))) + 2;
    // An extent of 3 gives ceil(1.58) + 2 = 4, so level 16, whose cells are 16 wide.
    return std::clamp(exponent - LowestLevel, 0, Levels - 1);
}

float QueryOnlyGrid2D::CellSize(int level) { return std::ldexp(1.0f, level + LowestLevel); }

int32_t QueryOnlyGrid2D::CellIndex(float coordinate, float cellSize) {
    constexpr double limit = 1 << 30;  // far colliders share the edge cells rather than overflow
    return static_cast<int32_t>(std::clamp(std::floor(static_cast<double>(coordinate) / cellSize), -limit, limit));
}

int QueryOnlyGrid2D::Insert(const b2AABB& box, ColliderPlacement2D& collider) {
    const int level = LevelFor(box);
    Level& grid = _levels[level];
    const float size = CellSize(level);
    grid.cells[Key(CellIndex(box.lowerBound.x, size), CellIndex(box.lowerBound.y, size))].push_back(&collider);
    ++grid.colliders;
    return level;
}

void QueryOnlyGrid2D::Remove(int level, const b2AABB& box, ColliderPlacement2D& collider) {
    Level& grid = _levels[level];
    const float size = CellSize(level);
    auto found = grid.cells.find(Key(CellIndex(box.lowerBound.x, size), CellIndex(box.lowerBound.y, size)));
    if (found == grid.cells.end()) return;
    Cell& cell = found->second;
    auto it = std::find(cell.begin(), cell.end(), &collider);
    if (it == cell.end()) return;
    *it = cell.back();
    cell.pop_back();
    --grid.colliders;
    // ForEachCandidate compares its range with the number of cells, so empty ones must not linger.
    if (cell.empty()) grid.cells.erase(found);
}
