/*
 * Renders a scene in a real window and compares single pixels of the captured frame with expected
 * colours, covering canvas order, images, a button and the joystick. The test skips itself when
 * there is no display or the renderer comes up headless. It installs the renderer before loading
 * the scene, simulates the pointer a frame at a time, then captures once with the joystick held
 * and once with the button held. Sample points use the same bottom-left pixel coordinates as the
 * rectangles.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A variable that is set but empty counts as no display, just like an unset one.
bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

const Color kPlain(0.1f, 0.7f, 0.3f, 1);
const Color kPopup(0.9f, 0.2f, 0.6f, 1);
const Color kButton(0.2f, 0.4f, 1.0f, 1);

// A 2 × 1 texture, left half orange and right half cyan, drawn without filtering.
std::shared_ptr<Sprite> TwoTexelSprite() {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color(1, 0.5f, 0, 1));
    texture->SetPixel(1, 0, Color(0, 1, 1, 1));
    texture->Apply();
    return Sprite::Create(texture, 1.0f);
}

// Canvases drawn in a real window: what the player sees of the UI, read back from the frame.
class UiScreenshotTest : public UiTest {
protected:
    // Returns null when the renderer fell back to headless, which the test turns into a skip.
    // Vsync is off so that frames need not wait for the monitor. The caller does not own the
    // result.
    RenderSystem* Open() {
        WindowOptions options;
        options.vsync = false;
        RenderSystem& render = RenderSystem::Install(engine, false, options);
        return render.headless() ? nullptr : &render;
    }
    static Image* ImageAt(const char* name, Transform& parent, Rect rect) {
        return MakeRect(name, parent, rect)->gameObject().AddComponent<Image>();
    }
};

// The frame's pixel within a step or two of 8-bit rounding of the expected colour.
::testing::AssertionResult PixelIs(const Texture2D& frame, glm::vec2 p, Color expected) {
    // The expected colour is converted to 8 bits per channel before comparing. The differences are
    // taken as int, so they can go negative without wrapping; alpha is not compared.
    const Color32 got = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), want = expected;
    const int diffs[] = {got.r - want.r, got.g - want.g, got.b - want.b};
    for (int d : diffs)
        if (std::abs(d) > 2)
            return ::testing::AssertionFailure() << "pixel (" << p.x << ", " << p.y << ") is " << int(got.r) << ","
                                                 << int(got.g) << "," << int(got.b) << "; expected " << int(want.r)
                                                 << "," << int(want.g) << "," << int(want.b);
    return ::testing::AssertionSuccess();
}

TEST_F(UiScreenshotTest, CanvasesButtonsFillsAndTheJoystickShowWherePlaced) {
    if (!HasDisplay()) GTEST_SKIP() << "no display; run under xvfb-run";
    RenderSystem* render = Open();
    if (!render) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
    Button* button = nullptr;
    LoadScene([&](Scene&) {
        GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::black();
        MakeEventSystem();
        // The popup canvas wakes first but sorts above the screen canvas.
        Canvas* popup = MakeCanvas("Popup", 5);
        // Covers exactly the same rectangle as the panel under it, so the colour at (100, 350)
        // tells which canvas was drawn last.
        ImageAt("Popup panel", popup->transform(), {40, 300, 100, 100})->SetColor(kPopup);
        Canvas* canvas = MakeCanvas("Screen", 0);
        ImageAt("Under the popup", canvas->transform(), {40, 300, 100, 100})->SetColor(kPlain);
        ImageAt("Plain", canvas->transform(), {40, 40, 200, 100})->SetColor(kPlain);
        // Each texel is stretched over 100 px, orange from x 260 to 360 and cyan from 360 to 460.
        // The samples at 300 and 420 stay clear of the seam.
        ImageAt("Textured", canvas->transform(), {260, 40, 200, 100})->SetSprite(TwoTexelSprite());
        auto* bar = ImageAt("Half bar", canvas->transform(), {40, 200, 400, 40});
        bar->SetType(Image::Type::Filled);
        // The bar spans x 40 to 440, so half of it ends at 240: the sample at 100 is filled and
        // the one at 400 shows the background.
        bar->SetFillAmount(0.5f);
        button = Make<Button>("Button", canvas->transform(), {300, 300, 200, 100});
        button->GetComponent<Image>()->SetColor(kButton);
        auto* joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        joystick->SetHandleRange(100);
        // The ring's colour comes first, then the knob's.
        joystick->SetColors(Color::red(), Color::blue());
    });
    Frames(1);
    Input::SimulatePointer({400, 600}, true);  // off the UI: the joystick takes it
    Frames(1);
    // The press came a frame earlier, so the joystick's centre is fixed at (400, 600) before the
    // finger moves. The move of 50 px is within the handle range of 100, so the knob sits right
    // under the finger.
    Input::SimulatePointer({450, 600}, true);
    Frames(1);
    auto frame = render->CaptureFrame();
    // An assertion and not an expectation, because the lines below dereference the frame.
    ASSERT_TRUE(frame);

    EXPECT_TRUE(PixelIs(*frame, {100, 350}, kPopup)) << "higher sorting order draws on top";
    EXPECT_TRUE(PixelIs(*frame, {140, 90}, kPlain)) << "a plain image ignores the texture of its batch";
    EXPECT_TRUE(PixelIs(*frame, {300, 90}, Color(1, 0.5f, 0, 1)));
    EXPECT_TRUE(PixelIs(*frame, {420, 90}, Color(0, 1, 1, 1)));
    EXPECT_TRUE(PixelIs(*frame, {100, 220}, Color::white())) << "the filled half";
    EXPECT_TRUE(PixelIs(*frame, {400, 220}, Color::black())) << "the empty half";
    EXPECT_TRUE(PixelIs(*frame, {400, 350}, kButton));
    EXPECT_TRUE(PixelIs(*frame, {450, 600}, Color::blue())) << "the knob follows the finger";
    // This point is 93 px above the press, near the handle range of 100. Had the ring followed the
    // finger, its centre would be at x 450.
    EXPECT_TRUE(PixelIs(*frame, {400, 693}, Color::red())) << "the ring stays at the press";
    EXPECT_TRUE(PixelIs(*frame, {400, 600}, Color::black())) << "a ring, not a disc";

    Input::SimulatePointer({450, 600}, false);
    Input::SimulatePointer({400, 350}, true);  // holding the button shows its pressed tint
    Frames(2);
    frame = render->CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(button->isPressed());
    // The pressed tint multiplies the image's own colour, and taking it from the button keeps the
    // check valid if the default tint changes.
    EXPECT_TRUE(PixelIs(*frame, {400, 350}, kButton * button->colors().pressed));
    EXPECT_TRUE(PixelIs(*frame, {450, 600}, Color::black())) << "no joystick once released";
    Input::SimulatePointer({400, 350}, false);
    Frames(1);
}

}  // namespace
