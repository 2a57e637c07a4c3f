/*
 * Scripted pointer, key and controller events go into the shared queue, a frame runs so that the
 * input step folds them into Input's state, and the static getters are then checked. Down and Up
 * getters are edges that hold for a single frame, while the plain getters stay true until a
 * release, so the number of frames between queueing and checking matters as much as the events.
 * Simulated input also shows up after the next frame.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/InputFixture.h"

namespace {

using Type = PointerEvent::Type;

TEST_F(InputTest, PressEdgesLastOneFrameAndHoldBetween) {
    Pointer(Type::Down, {10, 20});
    Frames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPressPosition(), glm::vec2(10, 20));
    Pointer(Type::Move, {30, 40});
    Frames(1);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 40));
    Pointer(Type::Up, {35, 45});
    Frames(1);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    // No event is queued here: the edge has to end through the passing of a frame alone.
    Frames(1);
    EXPECT_FALSE(Input::GetPointerUp());
}

// A tap can start and end between two frames. Code that polls only GetPointer would miss it, so
// both edges are reported while the held state already reads false.
TEST_F(InputTest, TapWithinOneFrameShowsBothEdges) {
    Pointer(Type::Down, {5, 5});
    Pointer(Type::Up, {5, 5});
    Frames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
    Pointer(Type::Down, {10, 10}, 1);
    Pointer(Type::Down, {500, 500}, 2);
    Frames(1);
    // Kept to show that the other finger's move and lift do not start a new press.
    const uint32_t press = Input::pressId();
    Pointer(Type::Move, {600, 600}, 2);
    Pointer(Type::Up, {600, 600}, 2);
    Frames(1);
    EXPECT_TRUE(Input::GetPointer()) << "lifting the second finger must not end the press";
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 10));
    EXPECT_EQ(Input::pressId(), press);
    Pointer(Type::Up, {12, 12}, 1);
    Frames(1);
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, MouseRightButtonIsNotThePointerButHoverMoves) {
    Pointer(Type::Down, {50, 50}, 0, PointerKind::Mouse, 1);
    Frames(1);
    EXPECT_FALSE(Input::GetPointer());
    Pointer(Type::Move, {70, 80}, 0, PointerKind::Mouse);
    Frames(1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(70, 80));
}

TEST_F(InputTest, AxesCombineKeysAndStickWithinOne) {
    struct Case {
        std::vector<KeyCode> keys;
        glm::vec2 stick;
        float horizontal, vertical;
    };
    // D with the stick at 0.5 gives 1 rather than 1.5, and W with DownArrow cancels to 0.
    const Case cases[] = {
        {{KeyCode::RightArrow}, {0, 0}, 1, 0},
        {{KeyCode::A}, {0, 0}, -1, 0},
        {{KeyCode::W, KeyCode::DownArrow}, {0, 0}, 0, 0},
        {{KeyCode::D}, {0.5f, -0.25f}, 1, -0.25f},
        {{}, {-0.3f, 0.7f}, -0.3f, 0.7f},
    };
    for (const Case& c : cases) {
        // No case releases its keys. Without the reset, RightArrow from the first case would still
        // be held in the second and cancel A to 0 instead of -1.
        Input::Reset();
        for (KeyCode key : c.keys) Key(key, true);
        PlatformEvents::Current().controller = {.connected = true, .leftStick = c.stick};
        Frames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
    }
}

TEST_F(InputTest, KeyEdgesIgnoreRepeats) {
    Key(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The last field marks a repeat, which Key() cannot send since it passes false.
    PlatformEvents::Current().keys.push_back({KeyCode::Space, true, true});
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Key(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfThePointerAndKeys) {
    Pointer(Type::Down, {10, 10});
    Key(KeyCode::LeftArrow, true);
    PlatformEvents::Current().controllerButtons.push_back({ControllerButton::A, true});
    Frames(1);
    // The checks after the focus loss prove something only if the pointer and key were held before
    // it.
    ASSERT_TRUE(Input::GetPointer());
    ASSERT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    PlatformEvents::Current().focusLost = true;  // the release happens in another window
    Frames(1);
    // Cleared by hand before the next frame, so that the new press does not meet a second focus
    // loss.
    PlatformEvents::Current().focusLost = false;
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetButton(ControllerButton::A));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "no arrow key steers on by itself";
    Pointer(Type::Down, {20, 20});
    Frames(1);
    EXPECT_TRUE(Input::GetPointerDown()) << "the next press is a new one";
}

TEST_F(InputTest, UnknownAxisReadsZeroAndWarnsOnce) {
    // Has to exist before the first read, because the second read is expected to stay silent.
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count("Input axis \"Jump\" is not set up; it reads 0"), 1);
}

TEST_F(InputTest, SimulatedPointerActsLikeAFingerAfterTheWindowEvents) {
    Input::SimulatePointer({100, 100}, true);
    Frames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    // Passing true again moves the pointer that is already down.
    Input::SimulatePointer({140, 100}, true);
    Frames(1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(140, 100));
    Input::SimulatePointer({140, 100}, false);
    Frames(1);
    EXPECT_TRUE(Input::GetPointerUp());
}

}  // namespace

TEST_F(InputTest, ControllerButtonsHaveEdgesAndLetGoWhenUnplugged) {
    // The same object serves each frame, so connected stays true until it is changed below, while
    // the queued button press is used up by one frame.
    PlatformEvents& events = PlatformEvents::Current();
    events.controller.connected = true;
    events.controllerButtons.push_back({ControllerButton::A, true});
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown(ControllerButton::A));
    EXPECT_TRUE(Input::GetButton(ControllerButton::A));
    EXPECT_FALSE(Input::GetButton(ControllerButton::Start));
    Frames(1);
    EXPECT_FALSE(Input::GetButtonDown(ControllerButton::A)) << "the press is read once, not replayed";
    EXPECT_TRUE(Input::GetButton(ControllerButton::A));

    events.controller.connected = false;  // pulled out with A still held
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp(ControllerButton::A));
    EXPECT_FALSE(Input::GetButton(ControllerButton::A));

    Input::SimulateButton(ControllerButton::Start, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonDown(ControllerButton::Start)) << "code drives buttons with no controller";
    Input::SimulateButton(ControllerButton::Start, false);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp(ControllerButton::Start));
}
