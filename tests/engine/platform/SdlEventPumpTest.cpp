/*
 * Feeds synthetic SDL events to an SdlEventPump on a hidden window and checks what reaches the
 * engine: pause callbacks, quit requests and fullscreen changes. A test pushes events into SDL's
 * queue, runs a frame so the pump handles them, then reads the outcome, so nothing may be checked
 * before Frames. Pause callbacks travel through a PauseLog component into the fixture's pauses
 * list. Without a display or an OpenGL window, the tests are skipped.
 */
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/Window.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class PauseLog final : public Component {
public:
    // Points at the fixture's list and is used without a null check, so it must be set before the
    // first pause callback.
    std::vector<bool>* pauses = nullptr;
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
};

// A hidden window with its pump, fed with window events as the desktop would send them.
class SdlEventPumpTest : public EngineTest {
protected:
    void SetUp() override {
        // An unset and an empty DISPLAY both count as no display. GTEST_SKIP returns from SetUp at
        // once, and TearDown still runs afterwards, so TearDown must not rely on the window.
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run";
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
        engine.AddSystem<SdlEventPump>(*window);
        LoadScene([this](Scene&) { GameObject::Create("Log")->AddComponent<PauseLog>()->pauses = &pauses; });
        Frames(1);
        pauses.clear();  // whatever the desktop said while the window appeared
    }
    // The quit request is static and outlives the fixture; left set, it would leak into later
    // tests in the same process.
    void TearDown() override { Application::ResetQuit(); }

    // SDL_PushEvent gives 1 when queued, 0 when filtered out and a negative number on error. A
    // failed ASSERT leaves only this helper, not the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Push(event);
    }
    // The modifier state stays zero, so this is a key pressed without Ctrl. Press and release
    // arrive in the same frame.
    static void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        Push(event);
        event.type = SDL_KEYUP;
        Push(event);
    }

    std::unique_ptr<Window> window;
    std::vector<bool> pauses;
};

TEST_F(SdlEventPumpTest, FocusLossAndMinimisingPauseOnceAndTheirReturnResumes) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    pauses.clear();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_EQ(pauses, std::vector<bool>{true}) << "restored but still without focus: paused";
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Both events fall in one frame, yet two callbacks are expected: the pump must act on each
    // event, not just on the state at the frame's end.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

// A hidden window on a bare X server is never focused: telling it it lost focus pauses nothing.
// A pump told not to follow focus (a bot's or a screenshot's run) ignores it even after having it.
TEST_F(SdlEventPumpTest, FocusLossPausesOnlyAfterFocusWasHadAndWhileFollowed) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_TRUE(pauses.empty());
    engine.GetSystem<SdlEventPump>()->SetFollowsFocus(false);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(PlatformEvents::Current().focusLost) << "still reported to whoever reads the events";
}

TEST_F(SdlEventPumpTest, ClosingTheWindowAsksTheApplicationToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(PlatformEvents::Current().quitRequested);
}

TEST_F(SdlEventPumpTest, CtrlQAsksTheApplicationToQuitButQAloneDoesNot) {
    PushKey(SDLK_q);
    Frames(1);
    EXPECT_FALSE(Application::quitRequested());
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_q;
    event.key.keysym.mod = KMOD_LCTRL;
    Push(event);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SdlEventPumpTest, F11TogglesFullscreenAndBack) {
    // The release is pushed too; if it also toggled, the window would already be back out of
    // fullscreen at the first check.
    PushKey(SDLK_F11);
    Frames(1);
    EXPECT_TRUE(window->fullscreen());
    PushKey(SDLK_F11);
    Frames(1);
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace
