/*
 * Lets the autoplay pilot play a single-level game through the simulated joystick and measures how
 * much of the picture it melts. The fixture provides the level settings before launching, then
 * installs the pilot on an object kept across scene loads. The test starts the level and steps
 * frames until play ends.
 */
#include <gtest/gtest.h>

#include "app/autoplay/AutoplayPilot.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class AutoplayPilotTest : public GameSceneTest {
protected:
    // The simulated direction is static, so without this it would carry over into the next test.
    ~AutoplayPilotTest() override { Joystick::SetSimulatedDirection(std::nullopt); }

    void LaunchFirstLevelWithPilot() {
        SettingsAssets::Provide("levels/Pilot", {{"Texture", "levels/level_01"}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Pilot"}}});
        Launch();
        GameObject* hand = GameObject::Create("Pilot");
        DontDestroyOnLoad(hand);
        InstallAutoplayPilot(*hand);
    }
};

TEST_F(AutoplayPilotTest, OnTheFirstLevelItMeltsMoreThanHalfThePictureOnOneTank) {
    LaunchFirstLevelWithPilot();
    Frames(30);
    EXPECT_FALSE(Joystick::simulatedDirection().has_value()) << "the pilot keeps its hands off in the menu";
    Game()->StartLevel();
    int best = 0;
    for (int frame = 0; frame < 2500 && Game() && Game()->GameState() == GameState::Game; ++frame) {
        Frames(1);
        best = std::max(best, Game()->DetachedResources());
    }
    EXPECT_NE(Game()->GameState(), GameState::Game) << "one tank ends the attempt, won or not";
    // Doubling avoids rounding: of 101 resources, 51 pass (102 > 101) and 50 do not.
    EXPECT_GT(best * 2, Game()->GetMaxProgress());
    EXPECT_FALSE(Joystick::simulatedDirection().has_value()) << "the stick is let go once play ends";
}

}  // namespace
