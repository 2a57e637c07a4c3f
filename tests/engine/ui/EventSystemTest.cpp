/*
 * Tests how pointer, key and controller input finds its way to buttons, scroll views and the
 * joystick. Each test builds a scene with an event system and canvases, attaches click counters,
 * then feeds in simulated input and runs frames so that it is handled. The first suite covers
 * pointers: which graphic takes a press, when a press becomes a click and when it goes on to the
 * joystick. The second covers the submit keys, which click a default button without pointing at
 * it.
 */
#include <gtest/gtest.h>

#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Type = PointerEvent::Type;

struct Clicks {
    int count = 0;
    void Watch(Button* button) {
        // The listener keeps this object's address, so the counter must outlive the button's
        // clicks and stay in place. Watching several buttons with one counter would add their
        // clicks together.
        button->onClick().Add([this] { ++count; });
    }
};

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, PressGoesToTheTopmostButtonOnly) {
    Button *below = nullptr, *above = nullptr, *other = nullptr;
    // The lambda writes the buttons into the outer pointers. LoadScene has run it by the time it
    // returns, so the pointers can be used straight after.
    LoadScene([&](Scene&) {
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        below = Make<Button>("Below", canvas->transform(), {100, 100, 400, 400});
        above = Make<Button>("Above", canvas->transform(), {200, 200, 400, 400});  // later sibling: drawn on top
        other = Make<Button>("Other", canvas->transform(), {700, 700, 100, 100});
    });
    Clicks belowClicks, aboveClicks, otherClicks;
    belowClicks.Watch(below);
    aboveClicks.Watch(above);
    otherClicks.Watch(other);
    Frames(1);

    // Below covers 100 to 500 and Above 200 to 600 on both axes. So 300 hits both, 150 hits the
    // lower one, and 900 misses even Other, which ends at 800.
    Tap({300, 300});  // where both overlap
    EXPECT_EQ(aboveClicks.count, 1);
    EXPECT_EQ(belowClicks.count, 0) << "a covered button gets nothing";
    Tap({150, 150});  // only the lower one is there
    EXPECT_EQ(belowClicks.count, 1);
    Tap({900, 900});  // nothing there
    EXPECT_EQ(belowClicks.count + aboveClicks.count + otherClicks.count, 2);
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    Button *popup = nullptr, *screen = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        // Popup is made first, so creation order alone would put Screen on top of it. The canvas
        // order of 10 against 0 has to reverse that.
        popup = Make<Button>("Popup", MakeCanvas("PopupCanvas", 10)->transform(), {0, 0, 500, 500});
        screen = Make<Button>("Screen", MakeCanvas("ScreenCanvas", 0)->transform(), {0, 0, 500, 500});
    });
    Clicks popupClicks, screenClicks;
    popupClicks.Watch(popup);
    screenClicks.Watch(screen);
    Frames(1);
    Tap({250, 250});
    EXPECT_EQ(popupClicks.count, 1);
    EXPECT_EQ(screenClicks.count, 0);
}

TEST_F(EventSystemTest, DisabledOrGroupGatedButtonsTakeThePressButDoNothing) {
    Button *disabled = nullptr, *gated = nullptr;
    Joystick* joystick = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        disabled = Make<Button>("Disabled", canvas->transform(), {0, 0, 300, 300});
        RectTransform* panel = MakeRect("Panel", canvas->transform(), {500, 0, 300, 300});
        // The group sits on the panel, not on the button, so this also checks that a parent's
        // group applies to its children.
        panel->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
        // The position is relative to the panel, which puts the button at 500 to 800 across the
        // screen. The second press below, at x = 650, is in its middle.
        gated = Make<Button>("Gated", panel->transform(), {0, 0, 300, 300});
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
    });
    disabled->SetInteractable(false);
    Clicks disabledClicks, gatedClicks;
    disabledClicks.Watch(disabled);
    gatedClicks.Watch(gated);
    Frames(1);
    for (glm::vec2 at : {glm::vec2(150, 150), glm::vec2(650, 150)}) {
        Pointer(Type::Down, at);
        Frames(1);
        EXPECT_TRUE(EventSystem::IsPointerOverUI());
        // Moving by 100 while held would turn the joystick if it had taken the press. A direction
        // of zero shows that the unusable button kept it.
        Pointer(Type::Move, at + glm::vec2(100, 0));
        Frames(1);
        EXPECT_EQ(joystick->Direction(), glm::vec2(0)) << "a press on the UI never reaches the joystick";
        Pointer(Type::Up, at);
        Frames(1);
    }
    EXPECT_EQ(disabledClicks.count, 0);
    EXPECT_EQ(gatedClicks.count, 0);
    EXPECT_FALSE(gated->isPressed());
}

TEST_F(EventSystemTest, PressesOffTheUiOrThroughNonBlockingGroupsGoOn) {
    Button* below = nullptr;
    Joystick* joystick = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        below = Make<Button>("Below", MakeCanvas("Low", 0)->transform(), {0, 0, 400, 400});
        // The overlay fills the screen on a higher canvas, so without the setting on its group it
        // would take both presses below.
        RectTransform* overlay = MakeRect("Overlay", MakeCanvas("High", 5)->transform(), {0, 0, 1080, 1920});
        overlay->gameObject().AddComponent<Image>();
        overlay->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        // With a range of 100, the 50 pixels moved below become a horizontal value of 0.5.
        joystick->SetHandleRange(100.0f);
    });
    Clicks clicks;
    clicks.Watch(below);
    Frames(1);
    Tap({200, 200});
    EXPECT_EQ(clicks.count, 1) << "a group that does not block lets the press through";

    // This point lies outside Below, which ends at 400, and over the overlay alone. The press
    // therefore counts as off the UI and goes to the joystick.
    Pointer(Type::Down, {800, 1000});
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Pointer(Type::Move, {850, 1000});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
}

TEST_F(EventSystemTest, ReleasingOffTheButtonOrLosingTheFocusIsNoClick) {
    Button* button = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        button = Make<Button>("Button", MakeCanvas("Canvas")->transform(), {0, 0, 200, 200});
    });
    Clicks clicks;
    clicks.Watch(button);
    Frames(1);
    // Both passes use the same button, so the second also shows that the first left no press
    // behind.
    for (bool focusLost : {false, true}) {
        SCOPED_TRACE(focusLost ? "the window lost the focus" : "released off the button");
        Pointer(Type::Down, {100, 100});
        Frames(1);
        EXPECT_TRUE(button->isPressed());
        if (focusLost) {
            // No Up event is sent in this case. Losing the focus has to end the press on its own.
            PlatformEvents::Current().focusLost = true;
        } else {
            Pointer(Type::Move, {500, 500});
            Frames(1);
            Pointer(Type::Up, {500, 500});
        }
        Frames(1);
        // Cleared after one frame so that the next press and the final tap happen with the focus
        // held.
        PlatformEvents::Current().focusLost = false;
        EXPECT_EQ(clicks.count, 0);
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f)) << "the press scale is undone";
    }
    Tap({100, 100});
    EXPECT_EQ(clicks.count, 1) << "and the next tap clicks";
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheButtonUnderTheFinger) {
    Button* row = nullptr;
    ScrollRect* scroll = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        RectTransform* view = MakeRect("View", MakeCanvas("Canvas")->transform(), {0, 0, 500, 500});
        view->gameObject().AddComponent<Image>();
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        RectTransform* content = MakeRect("Content", view->transform(), {0, 0, 1500, 500});
        scroll->SetContent(content);
        // Horizontal only. The content is 1500 wide in a view of 500, so there is room to move it
        // left.
        scroll->SetDirections(true, false);
        row = Make<Button>("Row", content->transform(), {0, 0, 500, 500});
        Make<Button>("Hidden", content->transform(), {600, 0, 300, 500});
    });
    Clicks clicks;
    clicks.Watch(row);
    Frames(1);
    Pointer(Type::Down, {300, 250});
    Frames(1);
    // The press began on the row. Moving 100 to the left hands it to the scroll view, and the row
    // gives up its pressed state while the finger is still down.
    Pointer(Type::Move, {200, 250});
    Frames(1);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FALSE(row->isPressed());
    // The finger is still over the row when it lifts, so it is the drag that prevents the click,
    // not the place of release.
    Pointer(Type::Up, {200, 250});
    Frames(1);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_LT(scroll->content()->anchoredPosition().x, 0.0f);

    // Content clipped away by the viewport's mask cannot be pressed.
    EXPECT_EQ(UiSystem::Get().Raycast({700, 250}).graphic, nullptr);
}

}  // namespace

// A back screen (sorting 0) and a front screen (sorting 10), each with a default button where
// the other has none; the front one is spoiled in one way per case.
struct SubmitCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The button
    // and its panel are handed in because they do not exist until Build has run.
    void (*spoil)(Button& front, GameObject& frontPanel);
    const char* expected;  // "front", "back" or "none"
};

class SubmitTest : public UiTest {
protected:
    // Each Build points these at the buttons of the scene it has just loaded.
    Button *back = nullptr, *front = nullptr;
    GameObject* frontPanel = nullptr;
    Clicks backClicks, frontClicks;

    // Loads the two screens, marks one default button on each and attaches the counters. The
    // buttons do not overlap, so a choice between them comes from canvas order and usability, not
    // from one hiding the other. With coverAll, an image on a third canvas of order 20 lies over
    // both.
    void Build(bool coverAll = false) {
        LoadScene([&](Scene&) {
            MakeEventSystem();
            Canvas* backCanvas = MakeCanvas("Back", 0);
            back = Make<Button>("BackButton", backCanvas->transform(), {0, 0, 400, 200});
            Make<Button>("Later", backCanvas->transform(), {600, 0, 400, 200});  // not a default
            frontPanel = &MakeRect("Panel", MakeCanvas("Front", 10)->transform(), {0, 1000, 1080, 600})->gameObject();
            front = Make<Button>("FrontButton", frontPanel->transform(), {100, 100, 400, 200});
            if (coverAll) MakeRect("Cover", MakeCanvas("Cover", 20)->transform(), {0, 0, 1080, 1920})
                              ->gameObject().AddComponent<Image>();
        });
        back->SetSubmitDefault(true);
        front->SetSubmitDefault(true);
        backClicks.Watch(back);
        frontClicks.Watch(front);
        Frames(1);
    }
    // One frame with the key down and one with it up. The release matters because a key still held
    // would not count as a new press in the next case.
    void PressReturn() {
        Key(KeyCode::Return, true);
        Frames(1);
        Key(KeyCode::Return, false);
        Frames(1);
    }
};

TEST_F(SubmitTest, ClicksTheTopmostUsableDefault) {
    const SubmitCase cases[] = {
        {"both usable", [](Button&, GameObject&) {}, "front"},
        {"front inactive", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }, "back"},
        {"front panel inactive", [](Button&, GameObject& p) { p.SetActive(false); }, "back"},
        {"front not interactable", [](Button& b, GameObject&) { b.SetInteractable(false); }, "back"},
        {"front faded out", [](Button&, GameObject& p) { p.AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, "back"},
        {"front group gated", [](Button&, GameObject& p) { p.AddComponent<CanvasGroup>()->SetInteractable(false); },
         "back"},
        {"front not a default", [](Button& b, GameObject&) { b.SetSubmitDefault(false); }, "back"},
    };
    for (const SubmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the counts in place. The listeners hold the addresses of these members, and Build
        // attaches them to the new buttons.
        backClicks = frontClicks = Clicks();
        Build();
        // Spoiled after the scene has already run a frame, so the choice must follow the current
        // state of the button and its panel, not the state at loading.
        c.spoil(*front, *frontPanel);
        Frames(1);
        PressReturn();
        EXPECT_EQ(frontClicks.count, std::string(c.expected) == "front" ? 1 : 0);
        // Both counters are checked, so a key press that clicked both buttons would fail as surely
        // as one that clicked neither.
        EXPECT_EQ(backClicks.count, std::string(c.expected) == "back" ? 1 : 0);
    }
}

TEST_F(SubmitTest, ACoverThatTakesTapsTakesTheKeyToo) {
    // The cover is an image with no button on it. It still keeps the key from the defaults
    // underneath instead of letting the search go on to them.
    Build(true);
    PressReturn();
    EXPECT_EQ(frontClicks.count + backClicks.count, 0);
}

TEST_F(SubmitTest, EverySubmitKeyClicksOncePerPressAndLooksPressedWhileHeld) {
    Build();
    // Taken before the first press, to compare with once all the presses are over.
    const glm::vec3 scale = front->transform().localScale();
    for (KeyCode key : {KeyCode::Return, KeyCode::Space}) {
        Key(key, true);
        Frames(3);  // held: one click, not one a frame
        EXPECT_TRUE(front->isPressed());
        Key(key, false);
        Frames(1);
        EXPECT_FALSE(front->isPressed());
    }
    // Controller buttons go through Input directly instead of the Key helper. They are held for 2
    // frames, so a click on each frame would show up in the count.
    for (ControllerButton button : {ControllerButton::A, ControllerButton::Start}) {
        Input::SimulateButton(button, true);
        Frames(2);
        Input::SimulateButton(button, false);
        Frames(1);
    }
    // Two keys and two controller buttons with one click each make 4.
    EXPECT_EQ(frontClicks.count, 4);
    EXPECT_EQ(front->transform().localScale(), scale) << "the press look is undone";
    // KeyCode::A is the letter on the keyboard. It must not be taken for ControllerButton::A,
    // which did submit above.
    for (KeyCode other : {KeyCode::Escape, KeyCode::A}) {
        Key(other, true);
        Frames(1);
        Key(other, false);
        Frames(1);
    }
    Input::SimulateButton(ControllerButton::B, true);
    Frames(1);
    EXPECT_EQ(frontClicks.count, 4) << "other keys and buttons submit nothing";
    EXPECT_EQ(backClicks.count, 0);
}
