/*
 * Drives the showcase scene by simulated taps and then checks a captured frame, both at positions
 * worked out from the layout constants. Those are fractions of the screen, so they are multiplied
 * by its size to get pixels. The tap test waits until the demo's own joystick press is over; the
 * drawing test captures early, while that press still holds.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/scenes/Showcase/ShowcaseScene.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "tests/app/scenes/UiSceneFixture.h"

namespace {

// A plain average of the channels, enough to tell bright from dark: pure green gives about 0.33.
float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// The sandbox scene in a real window: its widgets and the demo-pressed joystick are where the
// layout puts them.
class ShowcaseSceneTest : public UiSceneTest {
protected:
    // Press and release fall in separate frames, so the input system sees the pointer down before
    // it goes up; a click needs both.
    void Tap(glm::vec2 at) {
        Input::SimulatePointer(at, true);
        Frames(1);
        Input::SimulatePointer(at, false);
        Frames(1);
    }
};

TEST_F(ShowcaseSceneTest, ButtonsCountClicksButTheDisabledOneDoesNot) {
    LoadScene(BuildShowcaseScene);
    Frames(200);  // the demo drag is over
    Transform* clicks = Find("Clicks");
    ASSERT_TRUE(clicks);
    auto* label = clicks->GetChild(0)->gameObject().GetComponent<Text>();
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Tap(screen * glm::vec2(ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY));
    Tap(screen * glm::vec2(ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY));
    EXPECT_EQ(label->text(), "Clicked 2");
    // The disabled button mirrors the play button across the middle: an X of 0.3 would put it at
    // 0.7. The count must stay at 2.
    Tap(screen * glm::vec2(1.0f - ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY));
    EXPECT_EQ(label->text(), "Clicked 2");
}

TEST_F(ShowcaseSceneTest, ButtonsAndTheJoystickShowWhereTheLayoutPutsThem) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run";
    WindowOptions options;
    options.vsync = false;
    RenderSystem& render = RenderSystem::Install(engine, false, options);
    if (render.headless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
    LoadScene(BuildShowcaseScene);
    Frames(30);
    auto frame = render.CaptureFrame();
    ASSERT_TRUE(frame);
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));

    // The play button's green, just inside its left edge (its label is in the middle).
    const glm::vec2 play = screen * glm::vec2(ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY);
    // Pixels for one canvas unit, the canvas being 1080 units wide. At a screen width of 540 this
    // is 0.5, and the 180 units below become 90 pixels.
    const float canvasScale = screen.x / 1080.0f;
    // Both colours are turned into bytes first, so float rounding cannot make equal colours
    // differ.
    EXPECT_EQ(Color32(frame->GetPixel(static_cast<int>(play.x - 180 * canvasScale), static_cast<int>(play.y))),
              Color32(Color(0.1f, 0.7f, 0.3f)));

    // The joystick's ring around the demo press, bright against the dark backdrop.
    Joystick* joystick = nullptr;
    // Looks at the root objects only and keeps the first joystick found.
    for (GameObject* object : engine.scenes().activeScene()->GetRootGameObjects())
        if (!joystick) joystick = object->GetComponent<Joystick>();
    ASSERT_TRUE(joystick);
    ASSERT_TRUE(joystick->isPressed()) << "the demo holds a finger on it";
    const glm::vec2 base = screen * glm::vec2(ShowcaseLayout::kJoystickX, ShowcaseLayout::kJoystickY);
    EXPECT_NEAR(joystick->basePosition().x, base.x, 1.0f);
    int bright = 0;
    // Sixteen points 22.5 degrees apart, at 93% of the handle's range so that they fall on the
    // ring and not past it. Point 4 lies straight above the centre.
    for (int i = 0; i < 16; ++i) {
        const float angle = i * 6.2831853f / 16.0f;
        const glm::vec2 p = base + 0.93f * joystick->handleRange() * glm::vec2(std::cos(angle), std::sin(angle));
        bright += Brightness(frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y))) > 0.5f;
    }
    // Up to four of the sixteen points may be dark before this fails.
    EXPECT_GE(bright, 12);
    EXPECT_LT(Brightness(frame->GetPixel(static_cast<int>(base.x), static_cast<int>(base.y))), 0.3f) << "a ring, hollow";
    // A ceiling on draw calls, so that a change which breaks up batching shows here.
    EXPECT_LE(render.stats().drawCalls, 16);
}

}  // namespace
