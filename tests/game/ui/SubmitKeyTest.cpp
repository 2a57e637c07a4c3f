#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/flow/CacheManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// A player with a keyboard or a controller and no pointer.
class SubmitKeyTest : public ScreensTest {
protected:
    void Press(KeyCode key) {
        PlatformEvents::Current().keys.push_back({key, true, false});
        Frames(1);
        PlatformEvents::Current().keys.push_back({key, false, false});
        Frames(1);
    }
};

TEST_F(SubmitKeyTest, ReturnPlaysAndTheControllerRetries) {
    Launch();
    Press(KeyCode::Return);
    ASSERT_EQ(Game()->GameState(), GameState::Game);
    Press(KeyCode::Space);  // nothing on the play screen answers the key: no restart by accident
    EXPECT_EQ(Game()->GameState(), GameState::Game);

    Game()->LevelFailed();
    ASSERT_TRUE(Shown("LevelFailed"));
    Input::SimulateButton(ControllerButton::A, true);
    Frames(1);
    Input::SimulateButton(ControllerButton::A, false);
    WaitForMenu();
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

TEST_F(SubmitKeyTest, ReturnTakesTheStandardRewardAfterAVictory) {
    Launch();
    Press(KeyCode::Return);
    Detach(99);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    Frames(2);
    Press(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(CacheManager::GetLevel(), 1);
    WaitForMenu();
    EXPECT_EQ(TextOf("Menu", "Title"), "LEVEL 2");
}

// The restart question, once asked, is answered by the key; asked by nothing else.
TEST_F(SubmitKeyTest, ReturnAnswersTheRestartQuestionYes) {
    Launch();
    Press(KeyCode::Return);
    Tap("Game", "RestartButton");
    ASSERT_TRUE(Shown("QuestionPanel"));
    Press(KeyCode::Return);
    EXPECT_EQ(Game()->GameState(), GameState::LevelRestarted);
}

}  // namespace
