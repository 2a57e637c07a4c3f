/*
 * Checks where UI layout puts rectangles, by loading a small canvas, running a frame where a
 * layout component has to act, and comparing world corners with positions worked out by hand. The
 * grid tests share BuildGrid, which leaves the panel's layout and its cells in the fixture, while
 * the others build their own scenes. Grid, vertical group and scaler results are read after
 * Frames, because the components apply their settings during a frame. Anchor results are read
 * straight after each change, because RectTransform has to answer without one.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Corner = GridLayoutGroup::Corner;
using Axis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

// GetWorldCorners is indexed from the bottom-left and runs clockwise here: 0 is bottom-left, 1
// top-left, 2 top-right. World y grows upwards, while grid rows are counted downwards.
class LayoutTest : public UiTest {
protected:
    // A 1000 × 1000 panel at the screen's bottom-left with `count` cells in it.
    void BuildGrid(int count) {
        LoadScene([this, count](Scene&) {
            RectTransform* panel = MakeRect("Panel", MakeCanvas("Canvas")->transform(), {0, 0, 1000, 1000});
            grid = panel->gameObject().AddComponent<GridLayoutGroup>();
            for (int i = 0; i < count; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), panel->transform(), {0, 0, 10, 10}));
        });
    }
    // The cell's top-left corner measured from the panel's top-left, x right and y down.
    glm::vec2 TopLeftOf(int i) const {
        // The 1000 is the height BuildGrid gives the panel, whose bottom-left sits at the origin.
        // A cell with its top at world y 880 therefore reads as 120 down. The result holds just as
        // long as the panel keeps that height.
        const glm::vec3 corner = cells[i]->GetWorldCorners()[1];
        return {corner.x, 1000.0f - corner.y};
    }

    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

// The cases vary corner, axis, constraint and alignment over the same cell metrics. In the
// flexible case, 992 px remain between the paddings, and four columns need 4 * 210 - 10 = 830
// while five need 1040, so the fifth child wraps. In the second case, five children in two columns
// make three rows, filled upwards from column 1, row 2. Its alignment is still UpperLeft, so the
// block itself starts at the padding.
TEST_F(LayoutTest, GridPlacesCellsOfItsSizeAndSpacing) {
    struct Case {
        const char* name;
        Corner corner;
        Axis axis;
        Constraint constraint;
        int count;
        TextAnchor alignment;
        std::vector<glm::ivec2> expectedCells;  // column, row of each child
        glm::vec2 start;                        // the first column's and row's offset
    };
    // cell 200 × 100, spacing 10 × 20, padding left 5, top 7 (right 3, bottom 9)
    const Case cases[] = {
        {"flexible rows", Corner::UpperLeft, Axis::Horizontal, Constraint::Flexible, 6, TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}, {5, 7}},
        {"two columns from the lower right, by columns", Corner::LowerRight, Axis::Vertical, Constraint::FixedColumnCount, 5,
         TextAnchor::UpperLeft, {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}}, {5, 7}},
        {"two rows, centred", Corner::UpperLeft, Axis::Horizontal, Constraint::FixedRowCount, 3, TextAnchor::MiddleCenter,
         {{0, 0}, {1, 0}, {0, 1}}, {5 + (1000 - 8 - 410) * 0.5f, 7 + (1000 - 16 - 220) * 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BuildGrid appends to the list, so without this cells[i] would still point at the
        // previous case's children.
        cells.clear();
        BuildGrid(c.count);
        grid->SetCellSize({200, 100});
        grid->SetSpacing({10, 20});
        // The order is left, right, top, bottom.
        grid->SetPadding({5, 3, 7, 9});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        // The 2 is the fixed column or row count; the flexible case gets it too and must still lay
        // out four columns.
        grid->SetConstraint(c.constraint, 2);
        grid->SetChildAlignment(c.alignment);
        Frames(1);
        for (int i = 0; i < c.count; ++i) {
            // One step is the cell plus its spacing: 200 + 10 across and 100 + 20 down. For the
            // centred case the block is 410 × 220, so it starts at 5 + 291 = 296 and 7 + 382 =
            // 389.
            const glm::vec2 expected = c.start + glm::vec2(c.expectedCells[i]) * glm::vec2(210, 120);
            EXPECT_NEAR(TopLeftOf(i).x, expected.x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(TopLeftOf(i).y, expected.y, 1e-3f) << "cell " << i;
            // The cells were made 10 × 10, so this shows that the grid sets their size and not
            // just their position.
            EXPECT_EQ(cells[i]->rect().size(), glm::vec2(200, 100));
        }
    }
}

TEST_F(LayoutTest, GridSkipsInactiveChildrenAndReportsItsPreferredSize) {
    BuildGrid(5);
    grid->SetCellSize({200, 100});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(Constraint::FixedColumnCount, 2);
    // Four active children are left, which fill two columns and two rows. Cell 4 is the fourth of
    // them and lands in column 1, row 1, with its top at 120.
    cells[0]->gameObject().SetActive(false);
    Frames(1);
    EXPECT_NEAR(TopLeftOf(1).x, 0.0f, 1e-3f) << "the first active child takes the first cell";
    EXPECT_NEAR(TopLeftOf(4).y, 120.0f, 1e-3f);
    // The last column and row carry no trailing spacing, which gives 410 × 220.
    EXPECT_EQ(grid->preferredSize(), glm::vec2(2 * 210 - 10, 2 * 120 - 20));

    auto* fitter = grid->gameObject().AddComponent<ContentSizeFitter>();
    // Width is left alone and height follows the grid's preferred size. With cell 0 active again,
    // five children need three rows, so the panel becomes 1000 × 340. TopLeftOf no longer applies
    // from here on, since it assumes a height of 1000.
    fitter->SetFit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    cells[0]->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(grid->GetComponent<RectTransform>()->rect().size(), glm::vec2(1000, 3 * 120 - 20));
}

TEST_F(LayoutTest, GridWarnsOnAConstraintBelowOne) {
    BuildGrid(1);
    // The capture starts before the call under test so that the warning falls within its lifetime.
    LogCapture log;
    grid->SetConstraint(Constraint::FixedColumnCount, 0);
    // The bad count is replaced by 1, so the grid never holds a zero column count from this call.
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_TRUE(log.ContainsSubstring("constraint count 0 is below 1"));
}

TEST_F(LayoutTest, VerticalGroupStacksRowsFromTheTop) {
    std::vector<RectTransform*> rows;
    LoadScene([&](Scene&) {
        RectTransform* panel = MakeRect("Panel", MakeCanvas("Canvas")->transform(), {0, 0, 600, 1000});
        auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(10);
        // Width is controlled by the group and height is left to each row, so the 10 px wide rows
        // must grow to 600 but keep their own heights.
        group->SetChildControl(true, false);
        for (float h : {100.0f, 50.0f, 80.0f}) rows.push_back(MakeRect("Row", panel->transform(), {0, 0, 10, h}));
    });
    Frames(1);
    // Each top is the previous one less that row's height and the spacing: 1000 - 100 - 10 = 890,
    // then 890 - 50 - 10 = 830.
    const float tops[] = {1000, 890, 830};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rows[i]->GetWorldCorners()[1].y, tops[i], 1e-3f);
        EXPECT_EQ(rows[i]->rect().width, 600.0f) << "a controlled width fills the group";
    }
}

TEST_F(LayoutTest, AnchorsFollowTheParentsSize) {
    RectTransform *parent = nullptr, *stretched = nullptr, *corner = nullptr;
    LoadScene([&](Scene&) {
        parent = MakeRect("Parent", MakeCanvas("Canvas")->transform(), {100, 100, 400, 200});
        stretched = MakeRect("Stretched", parent->transform(), {0, 0, 0, 0});
        stretched->Stretch(10);
        corner = MakeRect("Corner", parent->transform(), {0, 0, 0, 0});
        corner->SetPivot({1, 1});
        // Anchor and pivot are both the top-right corner, so the offset runs from the parent's
        // corner (500, 300) to this one's, giving (495, 295).
        corner->Place({1, 1}, {50, 30}, {-5, -5});  // top-right, inset 5
    });
    EXPECT_EQ(stretched->rect().size(), glm::vec2(380, 180));
    EXPECT_EQ(glm::vec2(stretched->GetWorldCorners()[0]), glm::vec2(110, 110));
    EXPECT_EQ(glm::vec2(corner->GetWorldCorners()[2]), glm::vec2(495, 295));

    parent->SetSizeDelta({600, 300});  // children move with the parent at once, not a frame later
    EXPECT_EQ(glm::vec2(stretched->GetWorldCorners()[2]), glm::vec2(690, 390));
    EXPECT_EQ(glm::vec2(corner->GetWorldCorners()[2]), glm::vec2(695, 395));
    // The pivot is on the right edge, so the rectangle grows leftwards from 695 to 615. The point
    // at x 640 was outside the old 50 px width, whose left edge was 645, and is now inside; 600
    // stays outside.
    corner->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(corner->rect().width, 80.0f);
    EXPECT_TRUE(corner->ContainsScreenPoint({640, 380}));
    EXPECT_FALSE(corner->ContainsScreenPoint({600, 380}));
}

TEST_F(LayoutTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::ivec2 screen;
        // A match of 0 follows the width ratio and 1 the height ratio; values between blend them
        // geometrically. At 1080 × 1080 the ratios are 1 and 0.5625, so 0.5 gives 0.75, not the
        // arithmetic 0.78.
        float match, scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 1080}, 0.5f, std::sqrt(1080.0f / 1920.0f)},  // the geometric middle of 1 and 0.5625
        {{1080, 1080}, 0.0f, 1.0f},
        {{1080, 1080}, 1.0f, 1080.0f / 1920.0f},
    };
    Canvas* canvas = nullptr;
    RectTransform* full = nullptr;
    LoadScene([&](Scene&) {
        canvas = MakeCanvas("Canvas");
        canvas->gameObject().AddComponent<CanvasScaler>();
        full = MakeRect("Full", canvas->transform(), {0, 0, 0, 0});
        full->Stretch();
    });
    for (const Case& c : cases) {
        // The screen size is shared state that outlives the loop; the UiTest destructor sets it
        // again after the test.
        Screen::SetSize(c.screen.x, c.screen.y);
        canvas->GetComponent<CanvasScaler>()->SetScaleWithScreenSize({1080, 1920}, c.match);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // World corners are in screen pixels with the scale already applied, so they must match
        // the screen at every scale factor tried.
        EXPECT_NEAR(full->GetWorldCorners()[2].x, c.screen.x, 1e-2f) << "the canvas covers the screen";
        EXPECT_NEAR(full->GetWorldCorners()[2].y, c.screen.y, 1e-2f);
    }
}

}  // namespace
