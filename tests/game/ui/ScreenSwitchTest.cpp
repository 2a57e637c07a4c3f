/*
 * Plays the melting scene through its states and checks which screens are up, what their labels
 * read and what is saved. A typical test launches, starts a level from the menu, ends it by
 * detaching pixels, failing or restarting, and then compares the set of shown screens with the
 * exact set expected. The roulette tests measure the drawn tiles and pointer on their own and hold
 * the label and the reward to that measurement. The skin tests replace an achievement's settings
 * before launching, so that the distance to a skin is known.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/flow/CacheManager.h"
#include "game/play/Player.h"
#include "game/settings/SkinData.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/LinearRoulette.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// ShownScreens looks for these names only, so a screen missing here can neither fail nor satisfy a
// comparison. The restart question is not listed, and its tests ask Shown about it directly.
const std::vector<std::string> kScreens{"Loading", "Coins", "Progress", "Fuel", "Menu", "Game", "LevelCompleted",
                                        "LevelRestarted", "LevelFailed", "LevelFailedSkinProgress", "Input"};

class ScreenSwitchTest : public ScreensTest {
protected:
    std::set<std::string> ShownScreens() const {
        std::set<std::string> shown;
        for (const auto& name : kScreens)
            if (Shown(name)) shown.insert(name);
        return shown;
    }
    // Gives 0 when there is no pointer, which a caller can't tell from a pointer standing at x 0.
    static float FindPointerX(GameObject& roulette) {
        for (Transform* t : AllBelow(roulette.transform()))
            if (t->gameObject().name() == "Pointer") return t->position().x;
        return 0.0f;
    }
    // What the player sees: the tile face nearest the pointer's tip, and its value.
    static int ValueSeenUnderPointer(GameObject& roulette) {
        const float tip = FindPointerX(roulette);
        int value = 0;
        float nearest = 1e9f;
        for (Transform* t : AllBelow(roulette.transform())) {
            if (t->gameObject().name() != "Tile") continue;
            const float d = std::abs(t->position().x - tip);
            // The label is a letter followed by the number, so parsing starts one character in:
            // "X5" gives 5. The strict comparison below keeps the earlier tile when two are
            // equally near, and a strip with no tiles gives 0.
            const std::string label = t->gameObject().GetComponent<Text>()->text();
            if (d < nearest) nearest = d, value = std::atoi(label.c_str() + 1);
        }
        return value;
    }
};

using Names = std::set<std::string>;

TEST_F(ScreenSwitchTest, EachStateShowsItsScreensFromTheFirstFrame) {
    Launch();
    EXPECT_EQ(ShownScreens(), (Names{"Menu", "Fuel", "Coins"}));

    Tap("Menu", "StartButton");
    ASSERT_EQ(Game()->GameState(), GameState::Game);
    EXPECT_EQ(ShownScreens(), (Names{"Game", "Fuel", "Input", "Coins", "Progress"}));

    // No frame runs between this call and the check, so the screens have to switch inside the call
    // itself.
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));
}

// The jars' strip has a camera of its own; the result screens' titles sit where it draws.
TEST_F(ScreenSwitchTest, TheColourJarsDrawInMenuAndPlayButNotUnderAResultScreen) {
    Launch();
    // The lambda uses what Find returns without a check, so it is first called after the next line
    // has asserted that the camera exists.
    auto stripDraws = [] { return Find("ColorContainersCamera")->GetComponent<Camera>()->enabled(); };
    ASSERT_TRUE(Find("ColorContainersCamera"));
    EXPECT_TRUE(stripDraws());
    Tap("Menu", "StartButton");
    EXPECT_TRUE(stripDraws());
    Game()->LevelFailed();
    EXPECT_FALSE(stripDraws());
}

TEST_F(ScreenSwitchTest, TheProgressBarFollowsDetachedPixels) {
    Launch();
    Tap("Menu", "StartButton");
    // 40 detached pixels must fill 0.4 of the bar; the frame after them gives the bar its chance
    // to follow.
    Detach(40);
    Frames(1);
    Image* fill = Widget<Image>("ProgressBar", "Fill");
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_EQ(TextOf("ProgressGroup", "LevelText"), "Level 1");
}

TEST_F(ScreenSwitchTest, VictoryShowsTheRouletteAndTheStandardButtonMovesOn) {
    Launch();
    Tap("Menu", "StartButton");
    Detach(99);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    EXPECT_EQ(ShownScreens(), (Names{"LevelCompleted"}));
    Frames(2);
    EXPECT_EQ(TextOf("StandardCoinsButton", "Label"), "100 is enough");
    // Read after the level is won, so the checks below compare only what the tap on the video
    // button changes.
    const int coins = CacheManager::Coins();
    Tap("LevelCompleted", "MoreCoinsButton");  // no video to watch: the roulette keeps turning
    EXPECT_EQ(Game()->GameState(), GameState::LevelCompleted);
    EXPECT_EQ(CacheManager::Coins(), coins);
    std::set<std::string> multipliers;
    // The label is read before each frame runs, and the set drops repeats. The 80 frames have to
    // be enough for the pointer to visit every kind of tile, since a multiplier not met would be
    // missing from the set.
    for (int frame = 0; frame < 80; ++frame, Frames(1)) multipliers.insert(TextOf("MoreCoinsButton", "Multiplier"));
    EXPECT_EQ(multipliers, (Names{"X2", "X3", "X5"}));

    Tap("LevelCompleted", "StandardCoinsButton");
    Frames(2);
    // The saved level counts from 0 while the title counts from 1, so a saved 1 is shown as LEVEL
    // 2.
    EXPECT_EQ(CacheManager::GetLevel(), 1);
    WaitForMenu();
    EXPECT_EQ(TextOf("Menu", "Title"), "LEVEL 2");
}

TEST_F(ScreenSwitchTest, TheRouletteLabelNamesTheTileUnderThePointerAndTheClaimPaysIt) {
    Launch();
    Tap("Menu", "StartButton");
    Detach(99);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    auto* linear = SceneManager::GetActiveScene().FindObjectOfType<LinearRoulette>();
    ASSERT_TRUE(linear);
    GameObject* roulette = &linear->gameObject();
    // Through a whole sweep, every frame: the label shows the tile drawn under the pointer.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        const std::string seen = std::string("X").append(std::to_string(ValueSeenUnderPointer(*roulette)));
        ASSERT_EQ(TextOf("MoreCoinsButton", "Multiplier"), seen)
            << "frame " << frame;
    }
    // Stopped right at the edges between tiles, the label and the larger reward agree with it.
    auto* screen = SceneManager::GetActiveScene().FindObjectOfType<LevelCompleted>();
    RectTransform* pointer = Widget<RectTransform>("Roulette", "Pointer");
    // The test holds the pointer itself: its sweep would put it back every frame.
    pointer->GetComponent<Animator>()->SetEnabled(false);
    // Collects the right end of each cell. The last one is the end of the strip, with no tile
    // beyond it, so it is dropped and only the borders between two tiles remain. This relies on
    // the cells being listed from left to right.
    std::vector<float> edges;
    for (Transform* t : AllBelow(roulette->transform()))
        if (t->gameObject().name() == "TileCell") edges.push_back(t->gameObject().GetComponent<RectTransform>()->offsetMax().x);
    edges.pop_back();
    for (float edge : edges)
        for (float nudge : {-1.0f, 0.0f, 1.0f}) {
            // Each border is tried one unit before, exactly on and one unit after it, where a
            // label worked out differently from the drawing would disagree first. The frame that
            // follows lets the label catch up with the moved pointer.
            pointer->SetAnchoredPosition({edge + nudge, pointer->anchoredPosition().y});
            Frames(1);
            const int seen = ValueSeenUnderPointer(*roulette);
            // Proves that nothing moved the pointer back during the frame; otherwise the
            // comparisons below would test some other position.
            ASSERT_FLOAT_EQ(pointer->anchoredPosition().x, edge + nudge);
            SCOPED_TRACE(testing::Message() << "edge " << edge << " " << nudge);
            EXPECT_EQ(TextOf("MoreCoinsButton", "Multiplier"), std::string("X").append(std::to_string(seen)));
            // The standard reward is 100 coins, so a pointer over the 3 tile must offer 300.
            EXPECT_EQ(screen->currentMoreRewardCoins(), 100 * seen);
        }
    // A rewarded claim, stopped on the edge into the x5 tile, pays the tile shown (and moves on).
    pointer->SetAnchoredPosition({edges[1] + 1.0f, pointer->anchoredPosition().y});
    Frames(1);
    EXPECT_EQ(ValueSeenUnderPointer(*roulette), 5);
    linear->StopPointer();  // what the claim does before its video
    LogCapture log;
    // Both flags are set before the next frame, which is the one that acts on them: closed says
    // the video is over, rewarded that it earned its prize. 100 coins times 5 gives the 500 in the
    // log.
    screen->moreCoinsClosed = screen->moreCoinsRewarded = true;
    Frames(1);
    EXPECT_TRUE(log.Contains("Reward coins amount: 500, multiplier: 5"));
}

TEST_F(ScreenSwitchTest, RestartShowsTheAttemptsCoinsThenReloads) {
    Launch();
    Tap("Menu", "StartButton");
    // Both amounts reach the saved total, 35 + 5 = 40, but the restart screen counts only the
    // coins added with true, hence "+35".
    Game()->AddCoins(35, true);
    Game()->AddCoins(5, false);  // not earned by melting
    Tap("Game", "RestartButton");
    Tap("RestartQuestion", "YesButton");
    ASSERT_EQ(Game()->GameState(), GameState::LevelRestarted);
    EXPECT_EQ(ShownScreens(), (Names{"LevelRestarted"}));
    EXPECT_EQ(TextOf("LevelCoins", "Coins"), "+35");
    // Nothing is tapped here: the restart screen has to reload the scene by itself within this
    // time.
    Seconds(3.2f);
    WaitForMenu();
    EXPECT_EQ(CacheManager::Coins(), 40);
}

// A stray tap on restart must not cost the attempt: it asks, and play waits for the answer.
TEST_F(ScreenSwitchTest, TheRestartButtonAsksFirstAndPlayWaitsForTheAnswer) {
    Launch();
    Tap("Menu", "StartButton");
    // Taken before the question opens. The same three seconds are then run twice, with the
    // question up and after it is refused, so the first check can't pass merely because the wait
    // was too short to burn fuel.
    const int fuel = Game()->Player()->CurrentFuel();
    Tap("Game", "RestartButton");
    EXPECT_EQ(Game()->GameState(), GameState::Game);
    ASSERT_TRUE(Shown("QuestionPanel"));
    EXPECT_EQ(TextOf("QuestionPanel", "Prompt"), "Restart level?");
    Seconds(3.0f);
    EXPECT_EQ(Game()->Player()->CurrentFuel(), fuel) << "no fuel burns while the question is up";

    Tap("RestartQuestion", "NoButton");
    EXPECT_FALSE(Shown("QuestionPanel"));
    EXPECT_EQ(Game()->GameState(), GameState::Game);
    Seconds(3.0f);
    EXPECT_LT(Game()->Player()->CurrentFuel(), fuel) << "play goes on after no";

    Tap("Game", "RestartButton");
    Game()->LevelFailed();  // play ended some other way: the question goes with it
    Frames(1);
    EXPECT_FALSE(Shown("QuestionPanel"));
    // The question stops time while it is up. Closing it without an answer must start time again,
    // or the stop would outlast the panel.
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(ScreenSwitchTest, FailingByFuelThenRetryingReplaysTheSameLevel) {
    Launch();
    Tap("Menu", "StartButton");
    // With a single unit left, the wait below is enough to run dry, so the level fails through the
    // fuel itself and not through a direct call.
    Game()->Player()->SetCurrentFuel(1);
    Seconds(1.5f);
    ASSERT_EQ(Game()->GameState(), GameState::LevelFailed);
    EXPECT_TRUE(Shown("LevelFailed"));
    Tap("LevelFailed", "ContinueButton");  // no video to watch: nothing happens
    EXPECT_EQ(Game()->GameState(), GameState::LevelFailed);
    Tap("LevelFailed", "RetryButton");
    WaitForMenu();
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

// A skin won by completing one level: at level number 0 it is one level away.
class SkinProgressTest : public ScreenSwitchTest {
protected:
    // Makes the skin depend on completing `levels` levels. Both tests call it before Launch, so
    // the scene starts with the changed settings. At saved level 0 a value of 1 leaves one level
    // to go, and 2 leaves two.
    void WinSkinAfter(int levels) {
        SettingsAssets::Provide("achievements/Test_Levels",
                                {{"Kind", "LevelCompletedAchievement"}, {"NumberOfLevelCompleted", levels}});
        Patch("skins/Skin_Blowtorch_Neon", {{"GameAchievement", "achievements/Test_Levels"}});
    }
};

TEST_F(SkinProgressTest, FailingOneLevelAwayFromASkinShowsThatSkin) {
    WinSkinAfter(1);
    Launch();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailedSkinProgress", "Input"}));
    auto skin = SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Neon");
    Image* picture = Widget<Image>("LevelFailedSkinProgress", "Skin");
    ASSERT_TRUE(picture && skin);
    EXPECT_EQ(picture->sprite(), skin->SpriteProgressUI);

    Tap("LevelFailedSkinProgress", "RetryButton");
    WaitForMenu();
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

TEST_F(SkinProgressTest, ASkinTwoLevelsAwayOrAlreadyOwnedIsNotAdvertised) {
    WinSkinAfter(2);
    Launch();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));

    // With two levels needed and one saved, the distance alone would now advertise the skin, so
    // only its being owned can keep the plain failure screen.
    CacheManager::SaveLevel(1);  // now one level away, but owned
    CacheManager::UnlockSkin(*SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Neon"));
    Tap("LevelFailed", "RetryButton");
    WaitForMenu();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));
}


}  // namespace
