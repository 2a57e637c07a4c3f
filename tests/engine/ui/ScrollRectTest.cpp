/*
 * Drives a ScrollRect with simulated pointer events and reads back its content's offset,
 * normalized position and velocity. The constructor loads the scene and runs one frame, so each
 * test starts from a laid-out view at the start of its content. Hold presses and moves, and Drag
 * adds the release; both run a frame after each event so that the scroll sees separate steps. With
 * 1500 px of content in a 500 px view, 1000 px are hidden, so offsets at rest lie between 0 and
 * -1000.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Type = PointerEvent::Type;
using Movement = ScrollRect::MovementType;

// A 500 × 500 view at the bottom-left of the screen over 1500 × 500 content, scrolling sideways.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        LoadScene([this](Scene&) {
            MakeEventSystem();
            RectTransform* view = MakeRect("View", MakeCanvas("Canvas")->transform(), {0, 0, 500, 500});
            view->gameObject().AddComponent<Image>();
            scroll = view->gameObject().AddComponent<ScrollRect>();
            content = MakeRect("Content", view->transform(), {0, 0, 1500, 500});
            scroll->SetContent(content);
            scroll->SetDirections(true, false);
        });
        Frames(1);
    }

    // Leaves the pointer down, so a test can look at the content before the release. Hold(400,
    // 100, 3) moves through 300, 200 and 100; counting from 1 makes the last move land exactly on
    // toX. More steps mean a slower drag over the same distance.
    void Hold(float fromX, float toX, int steps) {
        Pointer(Type::Down, {fromX, 250});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(Type::Move, {fromX + (toX - fromX) * i / steps, 250});
            Frames(1);
        }
    }
    void Drag(float fromX, float toX, int steps = 1) {
        Hold(fromX, toX, steps);
        Pointer(Type::Up, {toX, 250});
        Frames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    // Position n stands for an offset of -1000 * n: the content moves left to show its far end.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1000.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -250.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerAndInertiaCarriesOn) {
    scroll->SetInertia(true);
    Hold(400, 100, 3);  // 100 px a frame to the left
    EXPECT_NEAR(content->anchoredPosition().x, -300.0f, 1e-3f) << "the content stays under the finger";
    Pointer(Type::Up, {100, 250});
    Frames(1);
    // Taken one frame after the release, so the next comparison measures coasting alone and not
    // the drag.
    const float released = content->anchoredPosition().x;
    EXPECT_LT(scroll->velocity().x, 0.0f);
    Frames(30);
    EXPECT_LT(content->anchoredPosition().x, released) << "the content coasts on after the release";
    Frames(400);
    // Exact zero is expected, so the slowdown has to end in a cut-off and not just keep shrinking.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f)) << "and comes to rest";
    EXPECT_GE(content->anchoredPosition().x, -1000.0f - 1e-3f);
}

TEST_F(ScrollRectTest, PastTheEdgeElasticSpringsBackAndClampedStops) {
    // Inertia is off so that a released drag adds no coasting to the offsets. The movement type is
    // not set for the first half, which relies on a new ScrollRect being elastic.
    scroll->SetInertia(false);
    Drag(100, 400, 3);  // pulling the start of the content to the right
    const float stretched = content->anchoredPosition().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 300.0f) << "the rubber band gives less than the finger moved";
    Frames(100);
    // The comparison is exact, so the spring must land on the edge and not merely approach it.
    EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "back exactly at the start";
    // Three drags of 400 px ask for 1200, which is 200 more than the hidden length.
    Drag(400, 0, 4);
    Drag(400, 0, 4);
    Drag(400, 0, 4);  // past the end
    Frames(100);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f) << "back exactly at the end: nothing more to show";
    // Back to the start, so that the clamped half begins where the elastic half did.
    scroll->SetHorizontalNormalizedPosition(0.0f);

    scroll->SetMovementType(Movement::Clamped);
    Drag(100, 400, 3);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    Drag(400, 0, 4);
    Drag(400, 0, 4);
    Drag(400, 0, 4);
    // Clamped content is stopped during the drag, so unlike the elastic half no settling frames
    // are run first.
    EXPECT_EQ(content->anchoredPosition().x, -1000.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewReadsZeroAndDoesNotMove) {
    // The hidden length would be 300 - 500 = -200, so there is no range to divide by and the
    // position must read 0.
    content->SetSizeDelta({300, 500});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetMovementType(Movement::Clamped);
    Drag(100, 300, 2);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
}

}  // namespace
