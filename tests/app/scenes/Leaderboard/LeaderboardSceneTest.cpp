/*
 * Opens the leaderboard example and works it through its buttons, first by reading its texts and
 * states, then by looking at a pixel of a rendered frame. Objects are found by name in the active
 * scene, so the scene must be loaded before the helpers are used. The second test needs a display
 * and is skipped without one.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/scenes/Leaderboard/LeaderboardScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/scenes/UiSceneFixture.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

// The kit's leaderboard example over the shipped names, as `--scene Leaderboard` opens it.
class LeaderboardSceneTest : public UiSceneTest {
protected:
    // Preferences are kept under the running test's own name. The assets path is set here because
    // the scene reads the shipped names when it loads.
    LeaderboardSceneTest() : prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
    }

    // The search starts at the row, since a part name such as "Name" need not be unique in the
    // scene. Both names must exist, as the result is used without a null check.
    std::string TextUnder(std::string_view row, std::string_view part) {
        return FindDeep(*Find(row), part)->gameObject().GetComponent<Text>()->text();
    }
    // Invokes the click handler directly, so neither the button's place nor what covers it
    // matters. The frame after it lets the change take effect.
    void Press(std::string_view button) {
        Find(button)->gameObject().GetComponent<Button>()->onClick().Invoke();
        Frames(1);
    }
    bool PanelShown() { return Find("LeaderboardContent")->gameObject().activeInHierarchy(); }

    TempPrefs prefs;
};

TEST_F(LeaderboardSceneTest, TheExampleOpensOnTheTableAndItsButtonsClimbAndClose) {
    LogCapture log;
    LoadScene(BuildLeaderboardScene);
    Frames(2);
    EXPECT_FALSE(log.ContainsSubstring("Leaderboard:")) << "the shipped names load";
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(TextUnder("PlayerRow", "Position"), "#81");
    EXPECT_EQ(TextUnder("PlayerRow", "Name"), "You");
    EXPECT_EQ(Find("ScrollContent")->children().size(), 20u);

    Press("IncrementButton");
    // One press lifts the player ten places, from 81 to 71.
    EXPECT_EQ(TextUnder("PlayerRow", "Position"), "#71");
    EXPECT_EQ(TextUnder("PlayerRow", "Points"), "30");
    auto* climb = Find("LeaderboardContent")->gameObject().GetComponent<Animator>();
    EXPECT_TRUE(climb->GetCurrentStateInfo().IsName("Scroll"));
    Frames(90);
    EXPECT_TRUE(climb->GetCurrentStateInfo().IsName("Idle"));
    // The climb ends with the table centred on the player's place again.
    auto* content = Find("ScrollContent")->gameObject().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 96.0f * 8);

    Press("HideButton");
    EXPECT_FALSE(PanelShown());
    // Pressing increment while the panel is hidden also brings it back.
    Press("IncrementButton");
    EXPECT_TRUE(PanelShown());
    Press("CloseButton");  // the panel's own close control
    EXPECT_FALSE(PanelShown());
}

TEST_F(LeaderboardSceneTest, AfterAnIncrementThePlayersRowDrawsAmongTheRivals) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run";
    // The renderer goes in before the scene is loaded, and it can still come up headless, hence
    // the check that follows.
    RenderSystem& render = RenderSystem::Install(engine, false, WindowOptions{.vsync = false, .hidden = true});
    if (render.headless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
    LoadScene(BuildLeaderboardScene);
    Frames(2);
    Press("IncrementButton");
    Frames(90);
    const char* kept = std::getenv("MELTPAINT_SHOTS");
    // The picture is kept only when the variable names a folder; an unset or empty one sends it to
    // the test's preference directory.
    const std::filesystem::path file = (kept && *kept ? std::filesystem::path(kept) : prefs.dir()) / "leaderboard.png";
    ASSERT_TRUE(render.Screenshot(file));
    auto shot = Texture2D::Load(file);
    const auto corners = Find("PlayerRow")->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    // The screenshot may have more pixels than the logical screen: 1080 against 540 doubles each
    // coordinate.
    const float scale = static_cast<float>(shot->width()) / static_cast<float>(Screen::width());
    // Half way across the row but only 15% up from its lower edge. Corners (20, 100) and (520,
    // 200) give (270, 115) before scaling.
    const glm::vec2 at = glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), glm::vec2(0.5f, 0.15f)) * scale;
    const Color row = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    // The tolerance of 0.12 in each channel leaves room for blending and rounding, yet still tells
    // this yellow from a white or dark row.
    EXPECT_NEAR(row.r, 1.0f, 0.12f);
    EXPECT_NEAR(row.g, 0.80f, 0.12f);
    EXPECT_NEAR(row.b, 0.16f, 0.12f);
}

}  // namespace
