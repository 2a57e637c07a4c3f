#pragma once

#include "engine/ui/LayoutGroup.h"

// Lays the children out in cells of one size, row by row (or column by column) from a corner.
// Without a constraint the number of columns is what fits in the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; }
    Constraint constraint() const { return _constraint; }
    int constraintCount() const { return _constraintCount; }
    // A count below 1 is taken as 1, with a warning.
    void SetConstraint(Constraint constraint, int count = 1);

    void SetLayout() override;
    glm::vec2 preferredSize() const override;

private:
    // Columns and rows the cells are arranged in for `count` children.
    glm::ivec2 CellCounts(int count) const;

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};
