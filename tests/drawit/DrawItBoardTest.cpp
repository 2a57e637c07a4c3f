#include <algorithm>
#include <fstream>

#include "drawit/DrawItLevelData.h"
#include "engine/core/Report.h"
#include "engine/render/TextMesh.h"
#include "tests/drawit/DrawItSceneFixture.h"

namespace {

using DrawItBoardTest = DrawItSceneTest;

std::string NumberOn(const Component& owner) {
    const auto* text = owner.GetComponentInChildren<TextMesh>(true);
    return text ? text->text : std::string();
}

TEST_F(DrawItBoardTest, ATwoByOnePictureLaysItsTilesAroundTheCentre) {
    AddPicture({"RB"}, 10);
    Launch();
    ASSERT_EQ(Board().Floors().size(), 2u);
    EXPECT_EQ(Tile(0, 0).transform().localPosition(), glm::vec3(-1.0f, 0.01f, -0.5f));
    EXPECT_EQ(Tile(1, 0).transform().localPosition(), glm::vec3(0.0f, 0.01f, -0.5f));
    EXPECT_EQ(Tile(1, 0).transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Game().CurrentLevel()->WorldSize(), glm::vec2(3.0f, 2.0f));
    EXPECT_EQ(Tile(1, 0).Id(), "1_0");
    // The character waits between the picture and the cargo row.
    EXPECT_FLOAT_EQ(Player().transform().position().z, 1.0f);
}

TEST_F(DrawItBoardTest, ColoursAreNumberedByFirstAppearanceColumnByColumnFromTheBottomLeft) {
    // Column 0 from the bottom: blue, then red; a faint pixel is a tile, a clear one is not.
    AddPicture({"R.K",
                "BaR"});
    Store("RED", 30);
    Store("BLUE", 30);
    Store("BLACK", 30);
    Launch();
    ASSERT_EQ(Board().Floors().size(), 5u);
    ASSERT_EQ(Board().Colors().size(), 3u);
    EXPECT_EQ(Board().Colors()[0].first->GetNormalizedColorType(), NormalizedColorType::BLUE);
    EXPECT_EQ(Board().Colors()[1].first->GetNormalizedColorType(), NormalizedColorType::RED);
    EXPECT_EQ(Board().Colors()[1].second, 3);  // the faint pixel counts as red
    EXPECT_EQ(NumberOn(Tile(0, 0)), "0");
    EXPECT_EQ(NumberOn(Tile(0, 1)), "1");
    EXPECT_EQ(NumberOn(Tile(1, 0)), "1");
    EXPECT_EQ(NumberOn(Tile(2, 1)), "2");
    // The cargo row follows the same order, with the same numbers.
    ASSERT_EQ(Board().CargoAreas().size(), 3u);
    EXPECT_EQ(NumberOn(*Board().CargoAreas()[0]), "0");
    EXPECT_EQ(Board().CargoAreas()[0]->GetNormalizedColorData()->GetNormalizedColorType(), NormalizedColorType::BLUE);
    EXPECT_LT(Board().CargoAreas()[0]->transform().position().x, Board().CargoAreas()[1]->transform().position().x);
}

TEST_F(DrawItBoardTest, ACargoAreaOffersTheSmallerOfWhatIsStoredAndWhatThePictureNeeds) {
    // 40 red tiles and 5 blue ones.
    AddPicture({"RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRBBBBB"});
    Store("RED", 30);
    Store("BLUE", 30);
    Launch();
    EXPECT_EQ(Area("RED").ResourcesCount(), 30);
    EXPECT_EQ(Area("BLUE").ResourcesCount(), 5);
    // Layers of three columns and two rows: the seventh voxel starts the second layer.
    const Transform* spawn = Area("RED").transform().Find("SpawnPoint");
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->GetChild(5)->localPosition(), glm::vec3(1.0f, 0.0f, -0.5f));
    EXPECT_EQ(spawn->GetChild(6)->localPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
}

TEST_F(DrawItBoardTest, ASavedBoardWithEveryTileFilledOffersNothingAndCompletesOneAndAHalfSecondsIntoPlay) {
    // No picture of its own: the board is handed over with its save, as the save files will.
    AddPicture({"RB", "RR"});
    Store("RED", 30);
    Store("BLUE", 30);
    LogCapture log;
    Launch({{"Levels", nlohmann::json::array()}});
    ASSERT_TRUE(Board().Floors().empty());
    const auto level = SettingsAssets::Load<DrawItLevelData>("drawit/test/picture_0");
    ASSERT_TRUE(level);
    SerializableDictionary<std::string, FloorData> saved;
    for (const char* id : {"0_0", "0_1", "1_0", "1_1", "7_7"}) saved.Add(id, FloorData(true));
    Board().GenerateLevel(*level, saved);
    ASSERT_EQ(Board().Floors().size(), 4u);
    for (const Floor* floor : Board().Floors()) EXPECT_TRUE(floor->IsUnlocked());
    for (const Cargo* area : Board().CargoAreas()) EXPECT_EQ(area->ResourcesCount(), 0);
    for (const auto& [color, count] : Board().Colors()) EXPECT_EQ(count, 0);
    for (int i = 0; i < 400 && State() != DrawItGameState::Game; ++i) Frames(1);
    ASSERT_EQ(State(), DrawItGameState::Game);
    Seconds(1.4f);
    EXPECT_EQ(State(), DrawItGameState::Game);
    Seconds(0.14f);
    EXPECT_EQ(State(), DrawItGameState::LevelCompleted);
}

TEST_F(DrawItBoardTest, FillingTilesReportsOnlyTheHighestProgressCrossed) {
    // 20 % filled from the save, then four of five at once: only 75 % is reported.
    AddPicture({"RRRRR"});
    Launch({{"Levels", nlohmann::json::array()}});
    Board().GenerateLevel(*SettingsAssets::Load<DrawItLevelData>("drawit/test/picture_0"), {{"0_0", FloorData(true)}});
    std::vector<std::string> events;
    Report::Open(prefs.dir() / "report.jsonl");
    for (int x = 1; x < 4; ++x) Tile(x, 0).ActivateVoxel(false);
    Board().CheckFinish();
    Report::Close();
    std::ifstream report(prefs.dir() / "report.jsonl");
    for (std::string line; std::getline(report, line);) {
        const auto json = nlohmann::json::parse(line);
        std::string name = json.value("name", "");
        if (json.value("kind", "") != "analytics" || name.rfind("draw_it_level_progress", 0) != 0) continue;
        if (name.ends_with("_0")) name.resize(name.size() - 2);  // the back end's name carries the level
        if (std::find(events.begin(), events.end(), name) == events.end()) events.push_back(name);
    }
    EXPECT_EQ(events, std::vector<std::string>{"draw_it_level_progress_75"});
}

}  // namespace
