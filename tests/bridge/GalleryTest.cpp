/*
 * Launches the game with a patched list of pictures and checks the drawing gallery from its cells
 * up to the screens that lead to it. Settings are patched and progress is stored before a launch;
 * the gallery is then switched on, and its cells are read once it is active. Stored progress
 * outlives the engine, so a test that launches twice resets the engine in between and finds its
 * earlier flags again. One test works on the cell's picture alone, without a scene, and the last
 * one draws into a real window and needs a display.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSystems.h"
#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeLevelCell.h"
#include "bridge/DrawItBridgeLevelFailedUI.h"
#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "bridge/DrawItGalleryButtonUI.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "engine/render/Texture2D.h"
#include "game/settings/SettingsAssets.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/CacheManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using Layout = DrawItBridgeLevelFailedUI::Layout;

// The order matters: a cell's place in the gallery is the index here, so at(1) is the heart and
// at(3) the cat.
const std::vector<std::string> kFourPictures = {"drawit/Picture_Skeleton", "drawit/Picture_Heart", "drawit/Picture_Apple",
                                                "drawit/Picture_Cat"};

// A test calls WithGallery first, then launches, then calls OpenGallery, and asks for Cells after
// that. Gather can be called at any point, since it writes straight to the colour store.
class GalleryTest : public ScreensTest {
protected:
    void WithGallery(const std::vector<std::string>& pictures, int comingSoon) {
        Patch("DrawItGameSettings", {{"Levels", pictures}});
        std::vector<std::string> textures;
        // The texture names repeat in threes, so five entries end in 01, 02, 03, 01, 02 and a long
        // list needs no more than three files.
        for (int i = 0; i < comingSoon; ++i) textures.push_back("drawit/coming_soon_0" + std::to_string(1 + i % 3));
        Patch("DrawItBridgeSettings", {{"ComingSoonDraws", textures}});
    }
    static Scene& Active() { return SceneManager::GetActiveScene(); }
    // The flag includes inactive objects, so the gallery is found while it is still closed.
    static DrawItBridgeLevelSelectorUI* Gallery() { return Active().FindObjectOfType<DrawItBridgeLevelSelectorUI>(true); }
    void OpenGallery() {
        // A failed ASSERT returns from this helper and not from the test that called it.
        ASSERT_TRUE(Gallery());
        Gallery()->gameObject().SetActive(true);
        Frames(2);
    }
    static std::vector<DrawItBridgeLevelCell*> Cells() { return Active().FindObjectsOfType<DrawItBridgeLevelCell>(); }
    static bool Open(const DrawItBridgeLevelCell& cell) { return cell.GetButton()->IsInteractable(); }
    static std::shared_ptr<Texture2D> PictureOf(const DrawItBridgeLevelCell& cell) {
        GameObject* picture = Below(cell.gameObject(), "Picture");
        return picture ? picture->GetComponent<Image>()->sprite()->texture() : nullptr;
    }
    // Spreads the units over red, blue, green and yellow in that order, at most 30 each: 75
    // becomes 30, 30, 15 and 0. The four can take 120 in all, and anything above that is dropped.
    static void Gather(int units) {
        // The reset makes a second call set the amounts. Without it, Gather(30) after Gather(120)
        // would leave 150 in the store.
        for (NormalizedColorType type : {NormalizedColorType::RED, NormalizedColorType::BLUE, NormalizedColorType::GREEN,
                                         NormalizedColorType::YELLOW})
            DrawItBridgeCacheManager::ResetColorQuantity(type);
        for (NormalizedColorType type : {NormalizedColorType::RED, NormalizedColorType::BLUE, NormalizedColorType::GREEN,
                                         NormalizedColorType::YELLOW}) {
            const int part = std::min(units, 30);
            DrawItBridgeCacheManager::IncreaseColorQuantity(type, part);
            units -= part;
        }
    }
};

TEST_F(GalleryTest, CellsArePicturesThenComingSoonUpToTwelveAndTheLevelOpensThem) {
    struct Case {
        int comingSoon;
        size_t cells;
    };
    // Four pictures and 5 coming-soon entries give 9 cells; with 20 the sum is 24 and the gallery
    // stops at 12.
    for (const Case& c : {Case{5, 9}, Case{20, 12}}) {
        SCOPED_TRACE(c.comingSoon);
        WithGallery(kFourPictures, c.comingSoon);
        // The level is stored before the launch, so the cells find it when they decide which of
        // them are open.
        CacheManager::SaveLevel(2);
        Launch();
        OpenGallery();
        const auto cells = Cells();
        ASSERT_EQ(cells.size(), c.cells);
        std::vector<bool> open;
        // A cell counts as open when its button can be pressed, which is what the player meets.
        for (const DrawItBridgeLevelCell* cell : cells) open.push_back(Open(*cell));
        std::vector<bool> expected(c.cells, false);
        expected[0] = expected[1] = expected[2] = true;  // pictures 0..2 at level 2; 3 and the coming-soon ones shut
        EXPECT_EQ(open, expected);
        // The grid fills its width with three cells and two gaps of 5 %.
        const auto* grid = Gallery()->transform().Find("Grid")->gameObject().GetComponent<GridLayoutGroup>();
        // With width w, cell c and gap s, the check is 3c + 2s = w, whatever size the screen gives
        // the grid.
        const float w = grid->GetComponent<RectTransform>()->size().x;
        EXPECT_NEAR(grid->cellSize().x * 3 + grid->spacing().x * 2, w, 0.01f);
        // The engine goes away before the next round patches the settings and launches again.
        engine.reset();
    }
}

TEST_F(GalleryTest, AVideoUnlockOpensALockedPictureForGood) {
    WithGallery(kFourPictures, 0);
    Launch();
    OpenGallery();
    // No level is saved in this test, so the fourth cell starts shut.
    DrawItBridgeLevelCell* fourth = Cells().at(3);
    ASSERT_FALSE(Open(*fourth));
    // The unlock is called directly, so no video has to play here.
    fourth->UnlockLevel();
    EXPECT_TRUE(Open(*fourth));
    // The stored entry is what makes the unlock last: the cell's button alone would be forgotten
    // with the scene.
    EXPECT_EQ(CacheManager::GetDrawItLevel("CAT"), 1);
}

// What the bot asks before it picks a picture to paint.
TEST_F(GalleryTest, ACellIsFinishedOnlyWhenEveryTileOfItsPictureIsFilled) {
    WithGallery(kFourPictures, 0);
    CacheManager::SaveLevel(2);
    Launch();
    const auto settings = SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings");
    ASSERT_TRUE(settings && settings->Levels.size() == 4);
    // Every tile filled, unless the first in scan order is left open; and an id the picture
    // lacks, which fills nothing.
    const auto tilesOf = [](const DrawItLevelData& level, bool leaveFirstOpen) {
        DrawItDataPersistenceManager::Board board;
        const Texture2D& picture = *level.Texture;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.GetPixel(x, y).a > 0.0f)
                    board.Add(std::to_string(x) + "_" + std::to_string(y), FloorData(!(leaveFirstOpen && board.empty())));
        board.Add("999_999", FloorData(true));
        return board;
    };
    // The boards are written before the gallery opens, through a manager made here, so that the
    // cells can find them when they are asked.
    DrawItDataPersistenceManager files(settings);
    ASSERT_TRUE(files.SaveFloor(settings->Levels[0]->Id, tilesOf(*settings->Levels[0], true)));
    ASSERT_TRUE(files.SaveFloor(settings->Levels[1]->Id, tilesOf(*settings->Levels[1], false)));
    OpenGallery();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    // The unknown id 999_999 is filled in this board too. A mere count of filled entries would
    // equal the number of tiles and call the picture finished, so the ids have to be matched.
    EXPECT_FALSE(cells[0]->IsFinished()) << "one tile open";
    EXPECT_TRUE(cells[1]->IsFinished());
    EXPECT_FALSE(cells[2]->IsFinished()) << "nothing saved";
}

// What a cell shows: a filled tile's pixel in its colour, any other pixel grey by luminance.
TEST(DrawItBridgeLevelCellTest, FilledPixelsKeepTheirColourTheRestTurnGrey) {
    Texture2D source(3, 2);
    const Color pixels[3][2] = {{{1, 0, 0, 1}, {0, 1, 0, 0.5f}}, {{0, 0, 1, 1}, {0.2f, 0.4f, 0.6f, 1}}, {{1, 1, 0, 1}, {0.5f, 0.1f, 0.9f, 1}}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) source.SetPixel(x, y, pixels[x][y]);
    // Of the three entries in "some", one counts: 0_1 is filled, 1_0 is listed but open, and 9_9
    // lies outside the 3 by 2 picture.
    DrawItBridgeLevelCell::Progress everything, some{{"0_1", FloorData(true)}, {"1_0", FloorData(false)}, {"9_9", FloorData(true)}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) everything.Add(std::to_string(x) + "_" + std::to_string(y), FloorData(true));
    const auto finished = DrawItBridgeLevelCell::ProgressPicture(source, &everything);
    // Same source, second board: the call leaves the source as it was and returns a new picture,
    // so the two results can be compared side by side.
    const auto partly = DrawItBridgeLevelCell::ProgressPicture(source, &some);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            SCOPED_TRACE(std::to_string(x) + "_" + std::to_string(y));
            const Color p = pixels[x][y];
            const Color whole = finished->GetPixel(x, y);
            EXPECT_NEAR(whole.r, p.r, 0.01f);  // the last pixel in scan order too
            EXPECT_NEAR(whole.b, p.b, 0.01f);
            const Color shown = partly->GetPixel(x, y);
            const bool filled = x == 0 && y == 1;
            // The weights add up to 1, so a white pixel would stay white. Pixel (1, 1) with 0.2,
            // 0.4, 0.6 gives 0.06 + 0.236 + 0.066 = 0.362 in all three channels.
            const float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            EXPECT_NEAR(shown.r, filled ? p.r : l, 0.01f);
            EXPECT_NEAR(shown.g, filled ? p.g : l, 0.01f);
            EXPECT_NEAR(shown.b, filled ? p.b : l, 0.01f);
            // Alpha is kept in both cases, so the half-clear pixel (0, 1) stays at 0.5.
            EXPECT_NEAR(shown.a, p.a, 0.01f);
        }
}

TEST_F(GalleryTest, TheEndScreenPanelInvitesForcesOrSummarises) {
    struct Case {
        int gathered;
        bool seen;
        Layout layout;
    };
    Launch();
    auto* panel = Active().FindObjectOfType<DrawItBridgeLevelFailedUI>(true);
    ASSERT_TRUE(panel);
    // 99 and 100 lie on either side of the step from inviting to forcing. The cases where the
    // scene has been seen come last because the flag is not turned off again; from then on the
    // summary shows for 0 units as well as for 120.
    for (const Case& c : {Case{99, false, Layout::Default}, Case{100, false, Layout::ForceDraw},
                          Case{0, true, Layout::ColorSummary}, Case{120, true, Layout::ColorSummary}}) {
        SCOPED_TRACE(c.gathered);
        Gather(c.gathered);
        if (c.seen) DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen();
        // The panel is asked to lay itself out again after each change to the store, so one launch
        // serves all four cases.
        panel->Refresh();
        EXPECT_EQ(panel->ShownLayout(), c.layout);
    }
    // 30 units all go to red, the first colour in Gather, which leaves the other three at 0.
    Gather(30);
    Game()->StartLevel();
    Frames(2);
    Game()->LevelFailed();
    Frames(2);
    EXPECT_EQ(TextOf("LevelFailed", "FillText"), "30/30");  // the first bar: red, full
}

TEST_F(GalleryTest, TheGalleryButtonShowsAfterTheFirstVisitAndItsBalloonGoesOnceOpened) {
    Launch();
    EXPECT_FALSE(Shown("GalleryButton"));
    // The flag is changed between two launches, so the second one starts with it already stored.
    engine.reset();
    DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen();
    Launch();
    auto* button = Active().FindObjectOfType<DrawItGalleryButtonUI>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(Shown("Balloon"));
    EXPECT_TRUE(button->IsBalloonBobbing());
    button->OpenLevelSelector();
    Frames(1);
    EXPECT_FALSE(Shown("Balloon"));
    EXPECT_TRUE(Gallery()->gameObject().activeSelf());
    engine.reset();
    // The third launch shows that the balloon's absence was stored and did not end with the scene.
    Launch();
    EXPECT_FALSE(Shown("Balloon"));
}

TEST_F(GalleryTest, PlayStartsFromTheMenuAndReloadsOtherwiseAPickOpensDrawIt) {
    WithGallery(kFourPictures, 0);
    Launch();
    OpenGallery();
    // In the menu, Play closes the gallery and starts the attempt that is already loaded; after a
    // failed level the same call brings the scene back afresh.
    Gallery()->PlayButtonPressed();
    Frames(1);
    EXPECT_EQ(Game()->GameState(), GameState::Game);
    EXPECT_FALSE(Gallery()->gameObject().activeSelf());
    Game()->LevelFailed();
    Frames(1);
    OpenGallery();
    Gallery()->PlayButtonPressed();
    Frames(3);
    WaitForMenu();  // the scene came back: a new attempt starts at its menu
    OpenGallery();
    Gallery()->OnDrawPressed(*Cells().at(1));
    Frames(2);
    // The index of the picked cell is stored under this key, which carries the choice over the
    // change of scene: cell 1 gives 1.
    EXPECT_EQ(PlayerPrefs::GetInt("drawIt_level_Idx"), 1);
    EXPECT_EQ(Active().name(), "DrawItScene");
}

}  // namespace

namespace {

// The gallery and the end screen's panel drawn in a real window; the pictures are kept in
// $MELTPAINT_SHOTS when it is set, for a person to look at.
class GalleryLookTest : public GalleryTest {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running. An empty DISPLAY counts the same as
        // none.
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    }
};

TEST_F(GalleryLookTest, TheGalleryAndTheSummaryPanelDraw) {
    WithGallery(kFourPictures, 5);
    CacheManager::SaveLevel(1);
    DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen();
    // 75 units give the summary a full red, a full blue, a half-filled green and an empty yellow
    // bar.
    Gather(75);
    LaunchInWindow();
    // This manager belongs to the scene, so it can be looked up after the launch and no sooner.
    auto* persistence = Active().FindObjectOfType<DrawItDataPersistenceManager>();
    ASSERT_TRUE(persistence);
    DrawItDataPersistenceManager::Board half;
    // Fills the tiles whose y is below 8, so the gallery shows colour beside grey in one picture.
    // Ids on clear pixels do no harm, since an id the picture lacks fills nothing.
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 8; ++y) half.Add(std::to_string(x) + "_" + std::to_string(y), FloorData(true));
    persistence->SaveFloor(DrawItLevelId::SKELETON, half);
    KeepShot("gallery_button.png");
    OpenGallery();
    Seconds(0.3f);
    // The shot is read back from the path KeepShot returns, which proves that an image was really
    // written.
    const auto gallery = Texture2D::Load(KeepShot("gallery.png"));
    ASSERT_TRUE(gallery && !gallery->isMissing());
    Gallery()->gameObject().SetActive(false);
    Game()->StartLevel();
    Frames(2);
    Game()->LevelFailed();
    Seconds(0.5f);
    KeepShot("end_summary.png");
}

}  // namespace
