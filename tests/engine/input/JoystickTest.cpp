/*
 * Finger drags, keys and simulated directions are fed to a Joystick whose handle range is 100, so
 * a drag reads as its offset divided by 100, cut to length one. The tests also settle which source
 * wins: a finger beats the keys, and a press that the UI took or that began while the joystick was
 * inactive does not steer at all.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Joystick.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using Type = PointerEvent::Type;

class JoystickTest : public InputTest {
protected:
    JoystickTest() {
        LoadScene([this](Scene&) {
            joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
            joystick->SetHandleRange(100.0f);
        });
    }
    // The simulated direction is static and outlives the joystick, so it would steer the next test
    // if left set.
    ~JoystickTest() override { Joystick::SetSimulatedDirection(std::nullopt); }

    // The press gets its own frame, which fixes the base at the starting point before the move
    // arrives. The finger is left down, so the caller has to queue the Up.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Pointer(Type::Down, from);
        Frames(1);
        Pointer(Type::Move, to);
        Frames(1);
    }

    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, DragGivesDirectionClampedToLengthOne) {
    struct Case {
        glm::vec2 drag, expected;
    };
    // A drag of (300, 400) has length 500, five times the range, and is cut to (0.6, 0.8).
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}},
        {{0, -100}, {0, -1}},
        {{300, 400}, {0.6f, 0.8f}},  // far beyond the range: length 1, same heading
        {{-1000, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        Drag({200, 200}, glm::vec2(200, 200) + c.drag);
        EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-5f);
        EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-5f);
        EXPECT_LE(glm::length(joystick->Direction()), 1.0f + 1e-6f);
        EXPECT_EQ(joystick->basePosition(), glm::vec2(200, 200));
        Pointer(Type::Up, glm::vec2(200, 200) + c.drag);
        Frames(1);
        EXPECT_EQ(joystick->Direction(), glm::vec2(0)) << "release reads zero";
        EXPECT_FALSE(joystick->isPressed());
    }
}

TEST_F(JoystickTest, IgnoresPressesTheUiTookOrThatBeganBeforeItAppeared) {
    Pointer(Type::Down, {100, 100});
    Frames(1);
    Input::SetPressTakenByUI(true);
    Pointer(Type::Move, {180, 100});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));

    Pointer(Type::Up, {180, 100});
    joystick->gameObject().SetActive(false);
    Frames(1);
    Pointer(Type::Down, {100, 100});
    Frames(1);
    joystick->gameObject().SetActive(true);  // the Input screen shows while the finger is down
    Pointer(Type::Move, {180, 100});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));

    // This Up and the Down queued by Drag land in the same frame, so the new press has to be
    // noticed without a frame in between where no finger is down.
    Pointer(Type::Up, {180, 100});
    Drag({100, 100}, {150, 100});
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f) << "the next fresh press is taken";
}

TEST_F(JoystickTest, KeysAndStickDriveItWhenNoFingerIsOn) {
    Key(KeyCode::UpArrow, true);
    Key(KeyCode::RightArrow, true);
    Frames(1);
    // Up and Right together make (1, 1), of length 1.414; cut to length one, each part is 0.707.
    EXPECT_NEAR(joystick->Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), std::sqrt(0.5f), 1e-5f);
    Drag({100, 100}, {100, 50});
    EXPECT_NEAR(joystick->Vertical(), -0.5f, 1e-5f) << "a finger wins over the keys";
}

TEST_F(JoystickTest, SimulatedDirectionIsClampedAndWins) {
    Joystick::SetSimulatedDirection(glm::vec2(3, 4));
    // Read without running a frame: (3, 4) has length 5 and becomes (0.6, 0.8) at once.
    EXPECT_NEAR(joystick->Horizontal(), 0.6f, 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), 0.8f, 1e-5f);
    Joystick::SetSimulatedDirection(std::nullopt);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));
}

}  // namespace
