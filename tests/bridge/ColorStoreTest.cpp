/*
 * Drives the colour store through its static calls and compares what three readers make of each
 * write: a subscriber, the raw preference keys and the report lines. The store's state lives in
 * the preferences, so the fixture gives each test its own set and empties the settings cache
 * before and after it. The last test builds a small settings object over the same quantities and
 * checks how its totals and fill levels treat enabled and disabled colours.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/settings/SettingsAssets.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using T = NormalizedColorType;
using Store = DrawItBridgeCacheManager;

class ColorStoreTest : public ::testing::Test {
protected:
    // GoogleTest has a current test while it constructs a fixture, so the running test's name is
    // available here for its preferences.
    ColorStoreTest() : prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Debug::SetConsoleEnabled(false);
        SettingsAssets::Clear();
    }
    ~ColorStoreTest() override { SettingsAssets::Clear(); }

    TempPrefs prefs;
};

TEST_F(ColorStoreTest, QuantitiesLiveUnderOneKeyPerColourAndEveryWriteIsAnnouncedAfterwards) {
    const auto report = prefs.dir() / "report.jsonl";
    ASSERT_TRUE(Report::Open(report));
    std::vector<std::pair<T, int>> seen;  // the colour and what the store held when it was announced
    // The callback reads the store again at the moment of the announcement. If the announcement
    // came before the write, the first increase would be recorded as 0 and not as 5.
    auto observer = Store::ColorChangedSubject().Subscribe(
        [&](const T& type) { seen.emplace_back(type, Store::GetColorQuantity(type)); });

    EXPECT_EQ(Store::GetColorQuantity(T::RED), 0);
    Store::IncreaseColorQuantity(T::RED, 5);
    Store::DecreaseColorQuantity(T::RED, 2);
    Store::DecreaseColorQuantity(T::BLUE, 2);  // the store sets no lower bound
    Store::ResetColorQuantity(T::RED);
    Store::IncreaseColorQuantity(T::ORANGE, 7);
    // The callback holds a reference to the local vector, while the subject is reached through a
    // static call, so the subscription ends before the vector does.
    observer->Dispose();
    // The report is closed before it is read, so that its last lines are in the file.
    Report::Close();

    // The fallback differs from the expected value in these three reads, so a key that was not
    // written fails the check: RED must hold a real 0, not the fallback -1.
    EXPECT_EQ(PlayerPrefs::GetInt("COLOR_QUANTITY_RED", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("COLOR_QUANTITY_BLUE", 0), -2);
    EXPECT_EQ(PlayerPrefs::GetInt("COLOR_QUANTITY_ORANGE", 0), 7);
    // RED goes 0 + 5 = 5, then 5 - 2 = 3, and the reset gives 0. BLUE goes 0 - 2 = -2. The reset
    // is announced like the other writes.
    const std::vector<std::pair<T, int>> expected = {{T::RED, 5}, {T::RED, 3}, {T::BLUE, -2}, {T::RED, 0}, {T::ORANGE, 7}};
    EXPECT_EQ(seen, expected);

    std::vector<std::pair<std::string, int>> lines;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["kind"] == "color") lines.emplace_back(json["type"].get<std::string>(), json["quantity"].get<int>());
    }
    const std::vector<std::pair<std::string, int>> reported = {
        {"RED", 5}, {"RED", 3}, {"BLUE", -2}, {"RED", 0}, {"ORANGE", 7}};
    EXPECT_EQ(lines, reported);
}

TEST_F(ColorStoreTest, TheBalloonShowsUntilTurnedOffAndTheSceneCountsAsSeenOnceTurnedOn) {
    EXPECT_TRUE(Store::GetDrawGalleryButtonBalloonShow()) << "never written";
    EXPECT_FALSE(Store::GetDrawSceneAlreadySeen());
    Store::TurnOffDrawGalleryButtonBalloonShow();
    Store::TurnOnDrawSceneAlreadySeen();
    EXPECT_FALSE(Store::GetDrawGalleryButtonBalloonShow());
    EXPECT_TRUE(Store::GetDrawSceneAlreadySeen());
    // The fallbacks are again the opposite of what is expected, so both flags must really be
    // stored as 0 and 1.
    EXPECT_EQ(PlayerPrefs::GetInt("DRAW_GALLERY_BUTTON_BALLOON_SHOW", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DRAW_SCENE_ALREADY_SEEN", 0), 1);
}

TEST_F(ColorStoreTest, TheSettingsMeasureTheStoredQuantitiesOfTheEnabledColoursOnly) {
    // VIOLET is enabled without a record and still counts; BLUE has a record but is not enabled.
    Record<NormalizedColorData>("colors/Test_RED", {{"NormalizedColorType", "RED"}});
    Record<NormalizedColorData>("colors/Test_BLUE", {{"NormalizedColorType", "BLUE"}});
    const auto settings = Record<DrawItBridgeSettings>(
        "DrawItBridgeSettings", {{"NormalizedColorDatas", {"colors/Test_RED", "colors/Test_BLUE"}},
                                 {"EnabledNormalizedColorTypes", {"RED", "VIOLET"}}});
    EXPECT_FALSE(settings->HasGatheredAtLeastOneColorUnit());
    EXPECT_FALSE(settings->GetExistFilledColor());
    EXPECT_EQ(settings->GetTotalGatheredColorQuantity(), 0);

    Store::IncreaseColorQuantity(T::BLUE, 30);
    EXPECT_FALSE(settings->HasGatheredAtLeastOneColorUnit()) << "BLUE is not enabled";
    EXPECT_FALSE(settings->GetExistFilledColor());
    // The fill level of a single colour does not ask whether it is enabled: BLUE has 30 of 30 and
    // is full, while the two checks above pass over it.
    EXPECT_FLOAT_EQ(settings->GetNormalizedColorFillPercentage(T::BLUE), 1.0f);

    Store::IncreaseColorQuantity(T::RED, 7);
    // RED at 7 is not full, so it is VIOLET, with its 30, that makes a filled colour exist below.
    Store::IncreaseColorQuantity(T::VIOLET, 30);
    EXPECT_NEAR(settings->GetNormalizedColorFillPercentage(T::RED), 7.0f / 30.0f, 1e-6f);
    EXPECT_TRUE(settings->HasGatheredAtLeastOneColorUnit());
    EXPECT_TRUE(settings->GetExistFilledColor());
    // RED 7 + VIOLET 30 = 37; with BLUE's 30 it would be 67.
    EXPECT_EQ(settings->GetTotalGatheredColorQuantity(), 37);
}

}  // namespace
