#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameSystems.h"
#include "app/scenes/ScreenWidgets.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/CacheManager.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/PerkUpgradeUI.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// The screens drawn in a real window: what the player sees where a finger lands. The pictures
// are kept in $MELTPAINT_SHOTS when it is set, for a person to look at.
class ScreensLookTest : public ScreensTest {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    }

    // The colour drawn at `at` (fractions of its rectangle) of the object named `name` below `under`.
    // Points are picked beside labels, whose letters fall wherever the face puts them.
    Color Shot(const std::string& picture, const std::string& under, const std::string& name,
               glm::vec2 at = {0.5f, 0.5f}) {
        auto shot = Texture2D::Load(KeepShot(picture));
        const auto corners = FindUnder(under, name)->GetComponent<RectTransform>()->GetWorldCorners();
        const glm::vec2 middle = glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), at);
        // Window points and picture pixels may differ by the display's scale.
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(Screen::width());
        return shot->GetPixel(static_cast<int>(middle.x * scale), static_cast<int>(middle.y * scale));
    }
    static void ExpectNear(Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.12f) << what;
        EXPECT_NEAR(got.g, want.g, 0.12f) << what;
        EXPECT_NEAR(got.b, want.b, 0.12f) << what;
    }

    // The window's own event pump owns the pointer here, so a press goes straight to the button.
    static void Press(const std::string& under, const std::string& name) {
        Widget<Button>(under, name)->onClick().Invoke();
    }
};

constexpr Color kPlayGreen = ScreenWidgets::Palette::play;
constexpr Color kPaper = ScreenWidgets::Palette::paper;
constexpr Color kVideo = ScreenWidgets::Palette::video;

TEST_F(ScreensLookTest, MenuShopsAndResultScreensDrawTheirButtonsWhereTheyTakePresses) {
    CacheManager::AddCoins(2000);
    CacheManager::SaveLevel(2);  // one level away from the skin won after three
    LaunchInWindow();
    ExpectNear(Shot("menu.png", "Menu", "StartButton"), kPlayGreen, "start button");

    Press("Menu", "UpgradeTab");
    Seconds(0.6f);
    ExpectNear(Shot("upgrades.png", "UpgradePanel", "Caption", {0.5f, 0.05f}), Color::white(), "upgrade row");
    Press("Menu", "SkinTab");
    Seconds(0.6f);
    ExpectNear(Shot("skins.png", "Menu", "SkinPanel", {0.5f, 0.06f}), kPaper, "skin shop");
    Press("SkinPanel", "CloseButton");

    Press("Menu", "StartButton");
    Seconds(1.0f);
    Shot("play.png", "Game", "RestartButton");
    Detach(99);
    Seconds(1.0f);
    ExpectNear(Shot("victory.png", "LevelCompleted", "MoreCoinsButton", {0.5f, 0.1f}), kVideo, "more coins button");

    Game()->ReloadSceneNow();
    WaitForMenu();
    Press("Menu", "StartButton");
    Frames(2);
    Game()->LevelFailed();
    Frames(2);
    ExpectNear(Shot("skin_progress.png", "LevelFailedSkinProgress", "ContinueButton", {0.5f, 0.2f}), kVideo, "refuel button");
    Game()->RestartLevel();
    Frames(2);
    Shot("restarted.png", "LevelRestarted", "LevelCoins");
}

// The skin shop's rows in their four states, and the panel of a won skin, drawn.
TEST_F(ScreensLookTest, SkinRowsAndTheWonSkinPanelDrawTheirButtons) {
    Patch("skins/Skin_Blowtorch_Candy", {{"Price", 10000}});
    CacheManager::SaveLevel(1);                            // the blowtorch's Neon: 1 of 3 levels
    CacheManager::IncreasePerkLevel(PerkType::Length, 4);  // the wheel's Neon: one arm length away
    CacheManager::ResetPerkLevel(PerkType::Length);
    CacheManager::AddCoins(9000);  // the Gold is affordable, the 10000 Candy carries the offer
    LaunchInWindow();

    for (Transform* child : Find("PerkPanel")->transform().children())
        if (auto* row = child->gameObject().GetComponent<PerkUpgradeUI>();
            row && row->upgradableItemData()->PerkType == PerkType::Length)
            row->LevelPurchased();
    Seconds(0.3f);
    ExpectNear(Shot("skin_unlocked.png", "SkinUnlockedPanel", "SelectSkinButton", {0.5f, 0.2f}), kPlayGreen,
               "wear button");
    Press("SkinUnlockedPanel", "CloseButton");
    Frames(2);

    Press("Menu", "SkinTab");
    Seconds(0.6f);
    // Owned, affordable, won by an achievement: the first three rows.
    ExpectNear(Shot("skins_rows.png", "SkinPanel", "BuyButton", {0.5f, 0.2f}), kPlayGreen, "owned row's button");
    auto* scroll = Widget<ScrollRect>("SkinPanel", "Viewport");
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Seconds(0.3f);
    // Out of reach and offered a video: the Candy, the fourth row.
    GameObject* offer = Below(scroll->content()->transform().children()[3]->gameObject(), "AdsView");
    ASSERT_TRUE(offer && offer->activeSelf());
    offer->SetName("CandyOffer");
    ExpectNear(Shot("skins_rows_scrolled.png", "SkinPanel", "CandyOffer", {0.7f, 0.2f}), kVideo, "video offer");
}

// The settings panel over the menu, then the pause screen over play and the panel over it.
TEST_F(ScreensLookTest, SettingsAndPauseDrawTheirButtonsWhereTheyTakePresses) {
    LaunchInWindow();
    Press("Menu", "SettingsButton");
    Frames(1);
    // Sampled beside the label, on the pill's own colour.
    ExpectNear(Shot("settings.png", "SOUND", "Value", {0.1f, 0.5f}), kPlayGreen, "sound switch, on");
    Press("SOUND", "Value");
    Frames(1);
    ExpectNear(Shot("settings_sound_off.png", "SOUND", "Value", {0.1f, 0.5f}), ScreenWidgets::Palette::muted,
               "sound, off");
    Press("SOUND", "Value");
    Press("Settings", "CloseButton");

    Press("Menu", "StartButton");
    Seconds(1.0f);
    SceneManager::GetActiveScene().FindObjectOfType<PauseScreen>()->Pause();
    Frames(1);
    ExpectNear(Shot("pause.png", "Pause", "ResumeButton", {0.06f, 0.5f}), kPlayGreen, "resume button");
}

}  // namespace
