/*
 * Plays short scenes on tiny pictures and checks after each step what the saved board file holds,
 * as opposed to what the scene shows. The board is written by the automatic save, by a paid tile,
 * by a pause and on the way out, and the report lines name the reason. Tests that launch twice
 * call Relaunchable in between and set their picture up again. The last test needs no scene and
 * works on the save manager with a hand-made list of pictures.
 */
#include <fstream>
#include <string>
#include <vector>

#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "drawit/DrawItPaidTiles.h"
#include "engine/core/Report.h"
#include "engine/ui/Button.h"
#include "tests/drawit/DrawItSceneFixture.h"

namespace {

using SavedBoard = DrawItDataPersistenceManager::Board;

// The helpers for the file are tied to the heart picture, whose id the test pictures carry.
class DrawItBoardSaveTest : public DrawItSceneTest {
protected:
    std::filesystem::path BoardFile() const { return prefs.dir() / "Game" / "floor_heart.json"; }
    // When loading gives no board the result is an empty one, so a missing file reads as a picture
    // with no tile filled.
    SavedBoard OnDisk() const { return FileDataHandler(prefs.dir() / "Game", "floor_heart.json").Load<SavedBoard>().value_or(SavedBoard{}); }
    static bool Filled(const SavedBoard& board, const std::string& id) {
        const FloorData* tile = board.TryGetValue(id);
        // A tile that is not listed and a tile that is listed but open both count as not filled.
        return tile && tile->IsUnlocked;
    }
    // Close the report before calling this, so that the last lines are in the file.
    std::vector<nlohmann::json> BoardLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(prefs.dir() / "report.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["kind"] == "board") lines.push_back(json);
        }
        return lines;
    }
    static Button* BackButton() {
        for (Button* button : ActiveScene().FindObjectsOfType<Button>())
            if (button->gameObject().name() == "BackButton") return button;
        return nullptr;
    }
    // Pays the red tile (0, 0) from a loaded stack.
    void PayFirstTile() {
        // The player first stands in the cargo area to load voxels; without them the tile at (0,
        // 0) could not be paid. The frames after each move give the scene time to notice the new
        // position.
        StandIn(Area("RED"));
        Frames(2);
        Place(Tile(0, 0).transform().position());
        Frames(2);
        ASSERT_TRUE(Tile(0, 0).IsUnlocked());
    }
};

TEST_F(DrawItBoardSaveTest, AFirstVisitFindsNoFileAndTheAutoSaveListsEveryTile) {
    AddPicture({"RB", "RB"});
    LogCapture log;
    LaunchIntoPlay();
    EXPECT_FALSE(std::filesystem::exists(BoardFile()));
    Seconds(10.5f);
    ASSERT_TRUE(std::filesystem::exists(BoardFile()));
    EXPECT_TRUE(log.Contains("AutoSave"));
    const SavedBoard board = OnDisk();
    // All four tiles are listed although none is filled, so an open tile is saved as such and not
    // left out.
    ASSERT_EQ(board.Count(), 4u);
    std::vector<std::string> ids;
    for (const auto& [id, tile] : board) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"0_0", "0_1", "1_0", "1_1"}));  // column by column, bottom up
}

// A tile paid 4 s after an automatic save, then the scene is left before the next one.
TEST_F(DrawItBoardSaveTest, ATileFilledBetweenAutoSavesSurvivesEveryWayOut) {
    struct Case {
        const char* way;
        const char* reason;
    };
    for (const Case& c : {Case{"back button", "leave"}, Case{"add colours", "leave"}, Case{"quit", "quit"}}) {
        SCOPED_TRACE(c.way);
        AddPicture({"RR", "RR"});
        Store("RED", 30);
        LaunchIntoPlay();
        // The report is opened after the launch, so its lines cover this way out and nothing of
        // the round before.
        ASSERT_TRUE(Report::Open(prefs.dir() / "report.jsonl"));
        Seconds(10.2f);
        // One automatic save has passed by now and holds the tile as open, so a filled tile in the
        // file at the end must come from a later write.
        ASSERT_FALSE(Filled(OnDisk(), "0_0"));
        Seconds(4.0f);
        PayFirstTile();
        const std::string way = c.way;
        if (way == "back button") {
            ASSERT_TRUE(BackButton());
            BackButton()->onClick().Invoke();
        } else if (way == "add colours") {
            Game().AddColours();
        } else {
            engine->NotifyApplicationQuit();
        }
        Frames(2);
        Report::Close();
        EXPECT_TRUE(Filled(OnDisk(), "0_0"));
        const auto lines = BoardLines();
        ASSERT_FALSE(lines.empty());
        // Several saves may have left lines; the last one must belong to the way out, which its
        // reason shows.
        EXPECT_EQ(lines.back()["reason"], c.reason);
        EXPECT_EQ(lines.back()["id"], "HEART");
        // One paid tile out of the four in the 2 by 2 picture.
        EXPECT_EQ(lines.back()["filled"], 1);
        EXPECT_EQ(lines.back()["total"], 4);
        Relaunchable();
        // The saves must go before the next round. Otherwise tile 0_0 would be restored as filled
        // and the check before the payment would fail.
        std::filesystem::remove_all(prefs.dir() / "Game");
        std::filesystem::remove(prefs.dir() / "report.jsonl");
    }
}

// The colour a tile takes is spent at once; the board reaches the disk in the same frame.
TEST_F(DrawItBoardSaveTest, EveryPaidTileIsOnDiskByTheEndOfItsFrame) {
    AddPicture({"RRR"});
    Store("RED", 30);
    LaunchIntoPlay();
    StandIn(Area("RED"));
    Frames(2);
    for (int x = 0; x < 3; ++x) {
        Place(Tile(x, 0).transform().position());
        // A single frame per tile: a board written one frame late would already show a smaller
        // count on disk than in the scene.
        Frames(1);
        int filled = 0;
        for (const auto& [id, tile] : OnDisk()) filled += tile.IsUnlocked;
        int onBoard = 0;
        for (const Floor* floor : Board().Floors()) onBoard += floor->IsUnlocked();
        // The two counts are compared with each other and not with x + 1, so the test holds
        // whichever tiles the move has filled.
        EXPECT_EQ(filled, onBoard) << "after tile " << x;
    }
}

TEST_F(DrawItBoardSaveTest, APauseSavesAndASavedBoardIsRestored) {
    AddPicture({"RR"});
    Store("RED", 30);
    LaunchIntoPlay();
    PayFirstTile();
    LogCapture log;
    engine->NotifyApplicationPause(true);
    EXPECT_TRUE(log.Contains("Pause Save"));
    engine->NotifyApplicationPause(false);
    // Coming back from the pause sends the same notification with false and must not save again,
    // so the count stays at 1.
    EXPECT_EQ(log.Count("Pause Save"), 1);
    Relaunchable();
    AddPicture({"RR"});
    LaunchIntoPlay();
    EXPECT_TRUE(Tile(0, 0).IsUnlocked());
    EXPECT_FALSE(Tile(1, 0).IsUnlocked());
}

// A board that cannot be written loses no paid tile: the store keeps the tile with the colour it
// spent, the next launch fills it, and once a save gets through the store lets it go.
TEST_F(DrawItBoardSaveTest, APaidTileWhoseBoardCouldNotBeWrittenIsFilledAtTheNextLaunch) {
    AddPicture({"RR"});
    Store("RED", 30);
    LaunchIntoPlay();
    const std::filesystem::path blocker = BoardFile().string() + ".tmp";
    // A directory now stands where the save wants to write its temporary file, and a directory
    // cannot be opened for writing as a file.
    std::filesystem::create_directories(blocker);  // every save of this board fails
    PayFirstTile();
    Relaunchable();
    // The scene showed the tile as filled, yet the file has nothing of it; the payment survives in
    // the store alone.
    EXPECT_FALSE(Filled(OnDisk(), "0_0"));
    PlayerPrefs::Close();  // the next launch reads the store's file
    std::filesystem::remove(blocker);

    AddPicture({"RR"});
    LaunchIntoPlay();
    EXPECT_TRUE(Tile(0, 0).IsUnlocked());
    EXPECT_FALSE(Tile(1, 0).IsUnlocked());
    // 30 - 1 = 29: the tile was charged once, and filling it again at the launch costs nothing.
    EXPECT_EQ(DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType::RED), 29);
    Relaunchable();
    EXPECT_TRUE(Filled(OnDisk(), "0_0"));
    // With the tile on disk the store's list for this picture is empty again, so a further launch
    // has nothing left to fill in.
    EXPECT_TRUE(DrawItPaidTiles::Of(DrawItLevelId::HEART).empty());
}

TEST(DrawItDataPersistenceManagerTest, APictureListedTwiceIsSkippedAndTheLaterOnesKeepTheirFiles) {
    Debug::SetConsoleEnabled(false);
    TempPrefs prefs("APictureListedTwice");
    Application::SetPersistentDataPath(prefs.dir());
    auto settings = std::make_shared<DrawItGameSettings>();
    auto heart = std::make_shared<DrawItLevelData>();
    heart->Id = DrawItLevelId::HEART;
    auto baby = std::make_shared<DrawItLevelData>();
    baby->Id = DrawItLevelId::BABY_YODA;
    // The duplicate stands before another picture on purpose: if skipping it shifted the later
    // entries, BABY_YODA would be saved under the wrong file name.
    settings->Levels = {heart, heart, baby};
    LogCapture log;
    DrawItDataPersistenceManager manager(settings);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(log.ContainsSubstring("HEART is listed twice"));
    EXPECT_TRUE(manager.SaveFloor(DrawItLevelId::BABY_YODA, SavedBoard{{"0_0", FloorData(true)}}));
    EXPECT_TRUE(std::filesystem::exists(prefs.dir() / "Game" / "floor_baby_yoda.json"));
    const auto boards = manager.LoadDrawItLevelsData();
    // Three entries give two boards, one per id. HEART has no save and still gets a board, an
    // empty one.
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_TRUE(boards.at(DrawItLevelId::HEART).empty());
    EXPECT_EQ(boards.at(DrawItLevelId::BABY_YODA).Count(), 1u);
}

}  // namespace
