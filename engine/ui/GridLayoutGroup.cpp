/*
 * Arranges the active children in equal cells and reports the size such a grid wants. CellCounts
 * turns the constraint, or the room inside the padding, into columns and rows. SetLayout then maps
 * each child's index to a cell and writes place and size through the base class, while
 * preferredSize does similar sums without moving anything.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"

namespace {

// Rounds up so a part-filled line counts whole: 7 children in lines of 3 give 9 / 3 = 3. Needs b
// above 0.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    if (count < 1 && constraint != Constraint::Flexible) {
        Debug::LogWarning("GridLayoutGroup constraint count " + std::to_string(count) + " is below 1; using 1");
        count = 1;
    }
    _constraint = constraint;
    // Later divisions use this count, so it stays at 1 or more; Flexible gets the same floor
    // without a warning.
    _constraintCount = std::max(1, count);
}

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
    count = std::max(count, 1);
    if (_constraint == Constraint::FixedColumnCount) return {_constraintCount, CeilDiv(count, _constraintCount)};
    if (_constraint == Constraint::FixedRowCount) return {CeilDiv(count, _constraintCount), _constraintCount};
    const RectTransform* own = OwnRect();
    const glm::vec2 size = own ? own->rect().size() : glm::vec2(0);
    const glm::vec2 step = _cellSize + _spacing;
    // The callers add one spacing to the room: 320 wide with cells of 100 and gaps of 10 gives 330
    // / 110 = 3 columns. A step of zero or less cannot be divided by and yields 1.
    auto fit = [](float space, float step) { return step > 0.0f ? std::max(1, static_cast<int>(std::floor(space / step))) : 1; };
    // A last cell needs no spacing after it; the small slack absorbs rounding.
    return {fit(size.x - padding().horizontal() + _spacing.x + 0.001f, step.x),
            fit(size.y - padding().vertical() + _spacing.y + 0.001f, step.y)};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 counts = CellCounts(n);
    const bool byRows = _startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRows ? counts.x : counts.y);
    glm::ivec2 actual;
    // Drops unused cells so alignment works on what is filled: 2 children under 3 fixed columns
    // make a block 2 wide.
    if (byRows) actual = {std::clamp(counts.x, 1, n), std::clamp(counts.y, 1, CeilDiv(n, perLine))};
    else actual = {std::clamp(counts.x, 1, CeilDiv(n, perLine)), std::clamp(counts.y, 1, n)};
    const glm::vec2 required = glm::vec2(actual) * _cellSize + glm::vec2(actual - 1) * _spacing;
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const int corner = static_cast<int>(_startCorner);
    for (int i = 0; i < n; ++i) {
        glm::ivec2 cell = byRows ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        // Corner values 1 and 3 are the right-hand ones and mirror columns; 2 and 3 are the lower
        // ones and mirror rows.
        if (corner % 2 == 1) cell.x = actual.x - 1 - cell.x;
        if (corner / 2 == 1) cell.y = actual.y - 1 - cell.y;
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * cell.x, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * cell.y, _cellSize.y);
    }
}

glm::vec2 GridLayoutGroup::preferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    glm::ivec2 cells;
    if (_constraint == Constraint::FixedColumnCount) cells = {_constraintCount, CeilDiv(std::max(n, 1), _constraintCount)};
    else if (_constraint == Constraint::FixedRowCount) cells = {CeilDiv(std::max(n, 1), _constraintCount), _constraintCount};
    else {
        // As many columns as the current width holds; rows follow.
        const int columns = CellCounts(n).x;
        cells = {std::min(columns, std::max(n, 1)), CeilDiv(std::max(n, 1), columns)};
    }
    if (n == 0) return {padding().horizontal(), padding().vertical()};
    // The last cell's spacing is taken off again: 3 * 110 - 10 = 320.
    return glm::vec2(padding().horizontal(), padding().vertical()) + glm::vec2(cells) * (_cellSize + _spacing) - _spacing;
}
