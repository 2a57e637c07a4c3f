/*
 * Runs the DrawIt scene through its whole life: choosing the stored picture, the overview from
 * above, play, failure or completion, and the way back to the melting scene. Each test adds
 * pictures and stored colour, launches, lets simulated time pass in fixed frames, then reads the
 * game state, the screens shown and the log. Time limits are checked from both sides, just before
 * and just after they fall due. Tests with a table of cases end each case with Relaunchable, which
 * drops the engine and the picture list but leaves stored preferences in place.
 */
#include <optional>
#include <string>

#include "drawit/DrawItCameraController.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ui/SettingsPanel.h"
#include "game/ads/AdsManager.h"
#include "tests/drawit/DrawItSceneFixture.h"

namespace {

class DrawItFlowTest : public DrawItSceneTest {
protected:
    // Several screens have a button of the same name, so the direct parent's name tells them
    // apart. Null when no button matches both names.
    static Button* FindButton(const std::string& name, const std::string& screen) {
        for (Button* button : ActiveScene().FindObjectsOfType<Button>(true))
            if (button->gameObject().name() == name && button->transform().parent() &&
                button->transform().parent()->gameObject().name() == screen)
                return button;
        return nullptr;
    }
    // A name that no canvas has gives false too, the same as a hidden screen.
    static bool Shown(const std::string& screen) {
        for (Canvas* canvas : ActiveScene().FindObjectsOfType<Canvas>(true))
            if (canvas->gameObject().name() == screen) return canvas->gameObject().activeSelf();
        return false;
    }
    // Counts messages equal to the whole text, placement included, so a request for any other
    // placement adds nothing.
    static int InterstitialsAsked(const LogCapture& log) {
        int asked = 0;
        for (const std::string& line : log.messages()) asked += line == "DrawItGameManager - interstitial asked: drawit_temp_interstitial";
        return asked;
    }
};

// With two pictures the valid indexes are 0 and 1. Both 2 and -1 fall back to picture 0 and log
// it; an absent key opens picture 0 as well, but silently.
TEST_F(DrawItFlowTest, TheStoredIndexChoosesThePictureAndOneOutsideTheListOpensTheFirst) {
    struct Case {
        std::optional<int> stored;
        DrawItLevelId opened;
        bool logged;
    };
    for (const Case& c : {Case{std::nullopt, DrawItLevelId::HEART, false}, Case{1, DrawItLevelId::APPLE, false},
                          Case{2, DrawItLevelId::HEART, true}, Case{-1, DrawItLevelId::HEART, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // The preference store outlives Relaunchable, so without this the key of the previous case
        // would still be there.
        PlayerPrefs::DeleteKey("drawIt_level_Idx");
        if (c.stored) PlayerPrefs::SetInt("drawIt_level_Idx", *c.stored);
        AddPicture({"R"}, 10, "HEART");
        AddPicture({"BB"}, 10, "APPLE");
        // Capturing starts before Launch because the message about a bad index is written during
        // it.
        LogCapture log;
        Launch();
        ASSERT_TRUE(Game().CurrentLevel());
        EXPECT_EQ(Game().CurrentLevel()->Id, c.opened);
        // Never left loading with no way out: the overview of the picture's board starts.
        EXPECT_EQ(State(), DrawItGameState::LevelStarted);
        // The tile count shows which picture was really laid out: "R" gives one tile, "BB" two.
        EXPECT_EQ(Board().Floors().size(), c.opened == DrawItLevelId::HEART ? 1u : 2u);
        EXPECT_EQ(log.ContainsSubstring("is outside the 2 DrawIt pictures; opening picture 0"), c.logged);
        Relaunchable();
    }
}

// Launch runs 3 frames, 2.8 s adds 140 and 0.3 s adds 15: the checks fall at 2.86 s and 3.16 s, on
// either side of the three seconds.
TEST_F(DrawItFlowTest, TheOverviewShowsTheBoardFromAboveForThreeSecondsThenPlayFollowsTheCharacter) {
    AddPicture({"RRB"});
    Store("RED", 30);
    Launch();
    const auto* controller = ActiveScene().FindObjectOfType<DrawItCameraController>();
    EXPECT_EQ(controller->CameraState(), DrawItCameraState::TOP);
    EXPECT_FALSE(Shown("Game"));
    EXPECT_FALSE(Shown("Input"));
    Seconds(2.8f);
    EXPECT_EQ(State(), DrawItGameState::LevelStarted);
    Seconds(0.3f);
    EXPECT_EQ(State(), DrawItGameState::Game);
    EXPECT_EQ(controller->CameraState(), DrawItCameraState::FOLLOW);
    EXPECT_TRUE(Shown("Game"));
    EXPECT_TRUE(Shown("Input"));
    EXPECT_EQ(Player().StackCountText(), "0/50");
}

// Nothing is stored, so there is no colour to carry. The checks come 70 and then 77 frames after
// play was first seen, at 1.40 s and 1.54 s.
TEST_F(DrawItFlowTest, EmptyCargoAndAnEmptyStackFailOneAndAHalfSecondsIntoPlay) {
    AddPicture({"RRB"});
    LaunchIntoPlay();
    for (const Cargo* area : Board().CargoAreas()) EXPECT_EQ(area->ResourcesCount(), 0);
    Seconds(1.4f);
    EXPECT_EQ(State(), DrawItGameState::Game);
    Seconds(0.14f);
    EXPECT_EQ(State(), DrawItGameState::LevelFailed);
    EXPECT_TRUE(Shown("LevelFailed"));
    EXPECT_FALSE(Shown("Game"));
}

// With the 3 frames of Launch, the checks fall at 29.96, 30.16, 59.86, 60.16 and 90.16 s, so a
// timer that drifts or restarts when the state changes shows up as a wrong count.
TEST_F(DrawItFlowTest, TheInterstitialIsAskedEveryThirtySecondsInEveryState) {
    AddPicture({"RRB"});
    LogCapture log;
    Launch();
    Seconds(29.9f);
    EXPECT_EQ(InterstitialsAsked(log), 0);
    Seconds(0.2f);
    EXPECT_EQ(InterstitialsAsked(log), 1);
    // The level failed long ago (nothing to carry); the failure screen shows, the timer goes on.
    ASSERT_EQ(State(), DrawItGameState::LevelFailed);
    Seconds(29.7f);
    EXPECT_EQ(InterstitialsAsked(log), 1);
    Seconds(0.3f);
    EXPECT_EQ(InterstitialsAsked(log), 2);
    Seconds(30.0f);
    EXPECT_EQ(InterstitialsAsked(log), 3);
}

TEST_F(DrawItFlowTest, EveryBackButtonLeavesForTheMeltingScene) {
    struct Case {
        const char* button;
        const char* screen;
        const char* store;  // what the picture is given, to reach the screen
    };
    for (const Case& c : {Case{"BackButton", "Game", "RED"}, Case{"BackButton", "LevelFailed", nullptr},
                          Case{"BackButton", "LevelCompleted", "RED"}}) {
        SCOPED_TRACE(c.screen);
        AddPicture({"R"});
        if (c.store) Store(c.store, 30);
        LaunchIntoPlay();
        // Just past the one and a half seconds after which an empty board fails.
        if (std::string(c.screen) == "LevelFailed") Seconds(1.6f);
        if (std::string(c.screen) == "LevelCompleted") {
            // The picture has a single tile, so one red voxel collected and paid completes it.
            StandIn(Area("RED"));
            Frames(2);
            Place(Tile(0, 0).transform().position());
            Frames(2);
            ASSERT_EQ(State(), DrawItGameState::LevelCompleted);
        }
        ASSERT_TRUE(Shown(c.screen));
        Button* back = FindButton(c.button, c.screen);
        ASSERT_TRUE(back);
        ASSERT_TRUE(AdsManager::Instance());
        std::vector<std::string> asked;
        // Subscribed before the click, since the request is made while the click is handled. The
        // callback holds a reference to the local list, so it is disposed of within the same pass
        // of the loop.
        auto observer = AdsManager::Instance()->InterstitialRequestSubject().Subscribe(
            [&asked](const std::string& placement) { asked.push_back(placement); });
        back->onClick().Invoke();
        observer->Dispose();
        // All three screens ask for the same placement, the level-failed one, even when leaving
        // from play or after completion.
        EXPECT_EQ(asked, std::vector<std::string>{"drawit_level_failed"});
        Frames(2);
        EXPECT_EQ(ActiveScene().name(), "GameScene");
        Relaunchable();
        // Stored colour survives Relaunchable; the red of the "Game" case would otherwise keep the
        // "LevelFailed" case from failing.
        Store("RED", 0);
    }
}

// The settings reach DrawIt too: the gear under the back button opens the same panel.
TEST_F(DrawItFlowTest, TheGearOpensTheSettingsAndASwitchIsStored) {
    AddPicture({"R"});
    Store("RED", 30);
    LaunchIntoPlay();
    auto* panel = ActiveScene().FindObjectOfType<SettingsPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsOpen());
    Button* gear = FindButton("SettingsButton", "Game");
    ASSERT_TRUE(gear);
    gear->onClick().Invoke();
    Frames(1);
    EXPECT_TRUE(panel->IsOpen());
    // The switch itself is named "Value"; its parent "SOUND" says which setting it belongs to.
    Button* sound = FindButton("Value", "SOUND");
    ASSERT_TRUE(sound);
    sound->onClick().Invoke();
    Frames(1);
    // The default of 1 makes a missing key fail here, so only a stored 0 passes.
    EXPECT_EQ(PlayerPrefs::GetInt("SETTINGS_SOUND", 1), 0);
}

// Each colour of the picture gains 10 but is not raised past 30: 25 becomes 30, 0 becomes 10, 12
// becomes 22. A quantity already above 30, such as 34, is kept and not cut down.
TEST_F(DrawItFlowTest, AddingColoursRaisesEachColourOfThePictureUpToTheCapacityAndReloads) {
    struct Case {
        int red, expectedRed;
    };
    for (const Case& c : {Case{25, 30}, Case{30, 30}, Case{34, 34}, Case{0, 10}}) {
        SCOPED_TRACE(c.red);
        AddPicture({"RB"});
        Store("RED", c.red);
        Store("BLUE", 12);
        Store("GREEN", 3);
        LaunchIntoPlay();
        // A reference to the manager of the first load; it turns false once that object is
        // destroyed, which proves that the scene was really loaded anew and not just kept.
        Ref<DrawItGameManager> before(&Game());
        Game().AddColours();
        // Read before any frame runs, so the quantities must be stored by the call itself, ahead
        // of the reload.
        EXPECT_EQ(DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType::RED), c.expectedRed);
        EXPECT_EQ(DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType::BLUE), 22);
        // Not a colour of this picture.
        EXPECT_EQ(DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType::GREEN), 3);
        Frames(2);
        EXPECT_EQ(ActiveScene().name(), "DrawItScene");
        EXPECT_FALSE(before) << "the scene was not loaded again";
        EXPECT_TRUE(DrawItBridgeCacheManager::GetDrawSceneAlreadySeen());
        Relaunchable();
    }
}

}  // namespace
