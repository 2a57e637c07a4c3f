/*
 * Drives the perk, skin and upgrade shops through taps on their tabs, then drives one tab by
 * itself. The first tests launch the whole game, open the report and read which panel is shown and
 * which state each tab is in. The later ones build a bare canvas, so the slide can be measured in
 * positions and frames with default settings. A press starts the slide at once, and only running
 * frames carries it to its end state.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/ui/AnimatedToggleButton.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class TabsTest : public ScreensTest {
protected:
    AnimatedToggleButton* Tab(const std::string& name) { return Find(name)->GetComponent<AnimatedToggleButton>(); }
    // Takes all three panels at once, so a shop left open behind the new one fails the test as
    // surely as one that did not open.
    void ExpectPanels(bool perks, bool skins, bool upgrades) {
        EXPECT_EQ(Shown("PerkPanel"), perks);
        EXPECT_EQ(Shown("SkinPanel"), skins);
        EXPECT_EQ(Shown("UpgradePanel"), upgrades);
    }
};

TEST_F(TabsTest, OneShopAtATimeAndThePerkShopWhenNeitherIsOpen) {
    Launch();
    OpenReport();
    ExpectPanels(true, false, false);

    Tap("Menu", "SkinTab");
    ExpectPanels(false, true, false);
    EXPECT_EQ(Tab("SkinTab")->CurrentState(), AnimatedToggleButtonState::Opening);
    // Outlasts the slide: the state is still Opening right after the tap and turns to Open only
    // when the movement ends.
    Seconds(0.6f);
    EXPECT_EQ(Tab("SkinTab")->CurrentState(), AnimatedToggleButtonState::Open);

    // Switching shops also closes the tab of the old one, which slides back while the new panel is
    // already shown.
    Tap("Menu", "UpgradeTab");
    ExpectPanels(false, false, true);
    EXPECT_EQ(Tab("SkinTab")->CurrentState(), AnimatedToggleButtonState::Closing);
    Seconds(0.6f);
    EXPECT_EQ(Tab("SkinTab")->CurrentState(), AnimatedToggleButtonState::Close);

    Tap("UpgradePanel", "CloseButton");
    ExpectPanels(true, false, false);
    Seconds(0.6f);
    EXPECT_EQ(Tab("UpgradeTab")->CurrentState(), AnimatedToggleButtonState::Close);

    // A second tap on an open tab closes its shop, and the perk shop returns without a tap of its
    // own.
    Tap("Menu", "SkinTab");
    Seconds(0.6f);
    Tap("Menu", "SkinTab");
    ExpectPanels(true, false, false);
    // Each opening goes to both analytics services.
    EXPECT_EQ(ReportCount("\"name\":\"skins_panel_opened\""), 4);
    // One opening times two services gives 2; the skin shop was opened twice, hence 4 above. The
    // closing taps add nothing.
    EXPECT_EQ(ReportCount("\"name\":\"upgrade_panel_opened\""), 2);
}

TEST_F(TabsTest, ShopsWithNothingToOfferHaveNoTab) {
    // Patched before Launch, so the game starts with both lists already empty.
    Patch("GameSettings", {{"EnabledUpgradeTypes", nlohmann::json::array()}, {"WeaponDatas", nlohmann::json::array()}});
    Launch();
    EXPECT_FALSE(Shown("UpgradeTab"));
    EXPECT_FALSE(Shown("SkinTab"));
}

// The tab by itself, with its default positions.
class ToggleTest : public UiTest {};

TEST_F(ToggleTest, APressSlidesToTheOpenPositionWithInOutSineAndBack) {
    AnimatedToggleButton* tab = nullptr;
    Button* button = nullptr;
    LoadScene([&](Scene&) {
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        button = Make<Button>("Tab", canvas->transform(), Rect(600, 900, 200, 100));
        tab = button->gameObject().AddComponent<AnimatedToggleButton>(button, AnimatedToggleButton::Settings{});
    });
    std::vector<AnimatedToggleButtonState> raised;
    tab->OnButtonPressed().Add([&](AnimatedToggleButtonState state) { raised.push_back(state); });
    RectTransform* rect = button->GetComponent<RectTransform>();
    const float closedX = rect->anchoredPosition().x;
    ASSERT_EQ(closedX, 600.0f);

    Tap({700, 950});
    Frames(3);
    // A tenth of the way in time, in-out sine has covered only a few percent of the distance.
    const float moved = 600.0f - rect->anchoredPosition().x;
    EXPECT_GT(moved, 0.0f);
    // 870 is the way from 600 to -270, so the bound is 69.6.
    EXPECT_LT(moved, 870.0f * 0.08f);  // linear would be past 100
    Frames(25);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -270.0f);
    EXPECT_EQ(tab->CurrentState(), AnimatedToggleButtonState::Open);

    // At x = -270 the 200 wide tab spans -270 to -70, where a tap at {700, 950} would miss it, so
    // the handler is called directly.
    tab->HandleButtonPressed();
    Frames(30);
    // The default closed position is 0, not the 600 the tab was placed at.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    // Only the starts of the two slides are raised; reaching Open or Close raises nothing.
    EXPECT_EQ(raised, (std::vector{AnimatedToggleButtonState::Opening, AnimatedToggleButtonState::Closing}));
}

TEST_F(ToggleTest, AStateOutsideTheFourIsLoggedAndNothingMoves) {
    AnimatedToggleButton* tab = nullptr;
    LoadScene([&](Scene&) {
        Canvas* canvas = MakeCanvas("Canvas");
        tab = Make<AnimatedToggleButton>("Tab", canvas->transform(), Rect(0, 0, 10, 10));
    });
    LogCapture log;
    // An enum class can hold a value that has no enumerator, so the cast gets 7 past the compiler.
    tab->SetCurrentState(static_cast<AnimatedToggleButtonState>(7));
    tab->Toggle();
    Frames(30);
    EXPECT_TRUE(log.Contains("Unexpected AnimatedToggleButtonState!"));
    EXPECT_EQ(tab->GetComponent<RectTransform>()->anchoredPosition().x, 0.0f);
}

}  // namespace
