/*
 * Plays levels with static bombs, marked as pixels in a level's bomb texture, and with falling
 * bombs, spawned by timed sequences or by hand. A test that needs its own marks or settings puts
 * them in place before Launch, because the scene builds its bombs from them. It then enters play,
 * damages parts or lets frames pass, and reads the outcome from the bombs, the hit points of the
 * picture's cells, the log or the report file. Bombs may be destroyed on the way, so those watched
 * past that point are held by Ref.
 */
#include <cmath>
#include <fstream>

#include "engine/core/Report.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/play/Bomb.h"
#include "game/play/BombGenerator.h"
#include "game/play/BombManager.h"
#include "game/play/BombParticle.h"
#include "game/play/Health.h"
#include "game/play/PointerBombUI.h"
#include "tests/game/play/FluidTestSupport.h"

namespace {

// One bomb pixel. Blue runs from 0 to 255 and ranks the bombs: the lowest values are switched on
// first.
struct Mark {
    int x, y, blue;
};

// Settings refer to the saved picture as "test/" plus the name. The fixture makes that folder
// itself, beside links to the shipped textures, so the shipped assets stay untouched.
void SaveTexture(const std::string& name, int w, int h, const std::vector<Mark>& marks) {
    Texture2D texture(w, h);
    for (const Mark& m : marks) texture.SetPixel(m.x, m.y, Color(1.0f, 0.2f, m.blue / 255.0f, 1.0f));
    texture.SaveToPng(Application::assetsPath() / "textures" / "test" / (name + ".png"));
}

// Each line of the report is one JSON object. A missing key reads as an empty string and so cannot
// match. Close the report before counting, so that its lines are in the file.
int CountLines(const std::filesystem::path& file, const std::string& kind, const std::string& event) {
    int count = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto each = nlohmann::json::parse(line, nullptr, false);
        count += each.value("kind", "") == kind && each.value("event", "") == event;
    }
    return count;
}

// The 10 × 10 test picture with static bombs marked on it, and a small 2 × 2 bomb picture.
class BombTest : public FluidSceneTest {
protected:
    BombTest() {
        SaveTexture("bomb_2", 2, 2, {{0, 0, 255}, {1, 0, 255}, {0, 1, 255}, {1, 1, 255}});
        // Patch starts again from the shipped file each time, so a later Patch of GameSettings
        // drops this field. Tests that still want the small picture repeat it.
        Patch("GameSettings", {{"BombTexture", "test/bomb_2"}});
    }

    // Call before Launch. The number of bombs switched on is perkValue plus perkStep for each perk
    // level, rounded down. The marks may come in any order, as blue decides the ranking.
    void WithBombs(const std::vector<Mark>& marks, float perkValue, float perkStep = 0.0f) {
        SaveTexture("bombs", 10, 10, marks);
        SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/square_10"}, {"BombTexture", "test/bombs"}});
        Patch("perks/Perk_Bomb", {{"InitialValue", perkValue}, {"IncrementByLevel", perkStep}});
    }

    // Holds the switched-off bombs too, from the lowest blue to the highest, so an index is a
    // rank.
    std::vector<Bomb*> StaticBombs() const { return ActiveScene().FindObjectOfType<BombGenerator>(true)->Bombs(); }

    static void KillAllParts(Bomb& bomb) {
        for (BombParticle* part : bomb.gameObject().GetComponentsInChildren<BombParticle>()) part->TakeDamage(1e6f);
    }
};

TEST_F(BombTest, ThePerkValueRoundedDownSwitchesOnTheBombsWithTheLowestBlues) {
    // By blue the order is 40, 80, 120, 160, 200. A value of 2.7 rounds down to 2, which switches
    // on the pixels (8, 1) and (8, 8).
    WithBombs({{1, 1, 200}, {8, 1, 40}, {1, 8, 120}, {8, 8, 80}, {5, 5, 160}}, 2.7f, 1.0f);
    Launch();
    const std::vector<Bomb*> bombs = StaticBombs();
    ASSERT_EQ(bombs.size(), 5u);
    std::vector<glm::vec3> active;
    for (Bomb* bomb : bombs)
        if (bomb->gameObject().activeSelf()) active.push_back(bomb->transform().localPosition());
    // Cell corners of the picture grid (half a unit a pixel), in blue order.
    ASSERT_EQ(active.size(), 2u);
    // Pixel (8, 1) lies at 8 × 0.5 = 4.0 and 1 × 0.5 = 0.5.
    EXPECT_EQ(glm::vec2(active[0]), glm::vec2(4.0f, 0.5f));
    EXPECT_EQ(glm::vec2(active[1]), glm::vec2(4.0f, 4.0f));
    EXPECT_GT(bombs[0]->TotalTargets(), 0) << "a switched-on bomb builds its parts";
    EXPECT_EQ(bombs[2]->TotalTargets(), 0) << "a bomb never switched on has none yet";


    // Buying the perk switches on the next bomb at once; a lower value switches it off again.
    const auto perk = ObjectExtensions::GameSettings(nullptr).GetPerkData(PerkType::Bomb);
    // One level adds 1.0, and 3.7 rounds down to 3: the third bomb comes on and the fourth stays
    // off.
    CacheManager::IncreasePerkLevel(PerkType::Bomb, 1);
    Game()->OnPerkPurchased(*perk);
    EXPECT_TRUE(bombs[2]->gameObject().activeSelf());
    EXPECT_FALSE(bombs[3]->gameObject().activeSelf());
    CacheManager::ResetPerkLevel(PerkType::Bomb);
    // No purchase is announced after the reset, so the generator is told directly to count again,
    // back to 2.
    ActiveScene().FindObjectOfType<BombGenerator>(true)->UpdateBombsAvailability();
    EXPECT_FALSE(bombs[2]->gameObject().activeSelf());
}

TEST_F(BombTest, ALevelWithoutBombTextureOrWithStaticBombsOffMakesNone) {
    struct Case {
        nlohmann::json game;
        bool levelHasBombs;
        const char* message;
    };
    // The case without a bomb texture must come first, since the level provided by WithBombs stays
    // in place for later passes.
    const Case cases[] = {
        {{{"BombTexture", "test/bomb_2"}}, false, "Cannot generate static bombs. Current level has no bomb texture"},
        {{{"BombTexture", "test/bomb_2"}, {"BombEnabledTypes", {"Falling"}}}, true, "Static bombs disabled by GameSettings"},
    };
    for (const Case& c : cases) {
        if (c.levelHasBombs) WithBombs({{2, 2, 10}}, 3.0f);
        Patch("GameSettings", c.game);
        LogCapture log;
        Launch();
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_TRUE(StaticBombs().empty());
        // Launch would otherwise construct the next engine while the old one is still alive.
        engine.reset();
    }
}

TEST_F(BombTest, ABombWhoseLastPartMeltsInPlayExplodesAndSetsOffItsNeighbour) {
    // A at pixel (2, 2), B at (5, 2), C far away at (9, 9); the picture is 8 world units wide.
    WithBombs({{2, 2, 10}, {5, 2, 20}, {9, 9, 30}}, 3.0f);
    // Ten pixels over 8 units make 0.8 a pixel. A and B are 3 pixels or 2.4 units apart, within
    // the radius of 3, while C is about 6.4 units from B and out of reach of both.
    Patch("GameSettings", {{"BombTexture", "test/bomb_2"}, {"BombExplosionRadius", 3.0f}, {"BombExplosionDamange", 5.0f}});
    const auto file = prefs.dir() / "report.jsonl";
    ASSERT_TRUE(Report::Open(file));
    Launch();
    StartWithoutFlames();
    std::vector<Bomb*> bombs = StaticBombs();
    ASSERT_EQ(bombs.size(), 3u);
    Ref<Bomb> a(bombs[0]), b(bombs[1]), c(bombs[2]);
    // Copied now, because both bombs are gone by the time the distances are measured.
    const glm::vec2 atA(a->transform().position()), atB(b->transform().position());
    int hardHits = 0;

    KillAllParts(*a);
    // Closed before the next frame, so both explosions, the neighbour's included, must have
    // happened inside KillAllParts. The frame that follows is for the removal.
    Report::Close();
    Frames(1);

    EXPECT_FALSE(a) << "an exploded bomb is removed";
    EXPECT_FALSE(b) << "the explosion melts every part of the bomb beside it";
    ASSERT_TRUE(c);
    EXPECT_EQ(c->KilledTargets(), 0);
    EXPECT_EQ(CountLines(file, "bomb", "exploded"), 2);
    // Every target in reach lost 5 hit points per explosion that reached it: once, not per part.
    const MainTargetGenerator& picture = *Main();
    ForEachCell(picture, [&](int x, int y) {
        const glm::vec2 at(picture.CellPosition(x, y));
        const float lost = picture.Hp() - picture.CurrentHp(x, y);
        // The margin of 0.6 is just over half a cell's diagonal (about 0.57). Cells whose centres
        // lie between 2.4 and 3.6 units from a bomb may or may not be hit, so they are held only
        // to the looser checks below.
        const int reached = (glm::distance(at, atA) < 3.0f - 0.6f) + (glm::distance(at, atB) < 3.0f - 0.6f);
        const bool outOfReach = glm::distance(at, atA) > 3.0f + 0.6f && glm::distance(at, atB) > 3.0f + 0.6f;
        if (outOfReach) { EXPECT_EQ(lost, 0.0f); }
        if (reached == 2) {
            EXPECT_FLOAT_EQ(lost, 10.0f);
            ++hardHits;
        }
        EXPECT_LE(lost, 10.0f);
        // With the limit above, this leaves no partial damage: a cell lost nothing, 5 or 10.
        EXPECT_EQ(std::fmod(lost, 5.0f), 0.0f);
    });
    // Without a cell well inside both circles, the check for 10 lost points would never have run.
    EXPECT_GT(hardHits, 0);
}

TEST_F(BombTest, ABombWhosePartsDieOutsidePlayStaysDeadForGood) {
    WithBombs({{5, 5, 10}}, 1.0f);
    Launch();
    Frames(3);
    Ref<Bomb> bomb(StaticBombs().at(0));
    // The level is still at its menu here, so the last part dies without setting off the bomb.
    // Entering play afterwards must not make up for it.
    KillAllParts(*bomb);
    StartWithoutFlames();
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->KilledTargets(), bomb->TotalTargets());
    ForEachCell(*Main(), [&](int x, int y) { EXPECT_FLOAT_EQ(Main()->CurrentHp(x, y), Main()->Hp()); });
}

TEST_F(BombTest, AFallingBombThatReachesTheFloorWholeIsRemovedWithoutExploding) {
    const auto file = prefs.dir() / "report.jsonl";
    ASSERT_TRUE(Report::Open(file));
    // This replaces the constructor's patch, so the bomb uses the shipped picture.
    Patch("GameSettings", {{"BombFallingSpeed", 10.0f}});  // the creation value: floor reached well within 5 s
    Launch();
    StartWithoutFlames();
    Ref<Bomb> bomb(ActiveScene().FindObjectOfType<BombManager>()->SpawnBomb());
    ASSERT_TRUE(bomb);
    const float startY = bomb->transform().position().y;
    Frames(2);
    EXPECT_LT(bomb->transform().position().y, startY) << "it falls during play";
    Seconds(5.0f);
    Report::Close();
    EXPECT_FALSE(bomb);
    EXPECT_EQ(CountLines(file, "bomb", "spawned"), 1);
    EXPECT_EQ(CountLines(file, "bomb", "lost"), 1);
    EXPECT_EQ(CountLines(file, "bomb", "exploded"), 0);
    ForEachCell(*Main(), [&](int x, int y) { EXPECT_EQ(Main()->CurrentHp(x, y), Main()->Hp()); });
}

TEST_F(BombTest, EveryEntryIntoPlayStartsOneMoreFallingSequence) {
    // Bombs that hang where they start, so that none is lost while counting.
    Patch("GameSettings", {{"BombTexture", "test/bomb_2"}, {"BombGenerationIntervalMin", 1.0f},
                           {"BombGenerationIntervalMax", 1.0f}, {"BombFallingSpeed", 0.0f}});
    Launch();
    // The level has no bomb texture here, so there are no static bombs and every Bomb found is a
    // falling one.
    const auto falling = [&] { return ActiveScene().FindObjectsOfType<Bomb>().size(); };
    StartWithoutFlames();
    // A sequence takes a turn each second, and the extra 0.1 s keeps the count clear of the turn
    // itself.
    Seconds(1.1f);
    EXPECT_EQ(falling(), 1u);
    Game()->LevelFailed();
    Seconds(1.0f);
    EXPECT_EQ(falling(), 1u) << "a sequence only skips its turn outside play";
    Game()->StartLevel();  // a continue: a second sequence joins the first
    // Counted from the first start, play resumes at 2.1 s. The first sequence spawns at 3.0 s and
    // the new one at 3.1 s, so by 3.2 s there are 1 + 2 = 3 bombs.
    Seconds(1.1f);
    EXPECT_EQ(falling(), 3u);
    Seconds(1.0f);
    EXPECT_EQ(falling(), 5u) << "two a second now";

    Patch("GameSettings", {{"BombTexture", "test/bomb_2"}, {"BombEnabledTypes", {"Static"}}});
    engine.reset();
    LogCapture log;
    Launch();
    Game()->StartLevel();
    // The second patch brought back the shipped intervals, so the wait is long enough for many
    // turns.
    Seconds(30.0f);
    EXPECT_TRUE(log.Contains("Falling bombs disabled by GameSettings"));
    EXPECT_TRUE(ActiveScene().FindObjectsOfType<Bomb>().empty());
}

TEST_F(BombTest, APointerShowsWhileTheBombIsOffScreenDuringPlayOnly) {
    Launch();
    Game()->StartLevel();
    Bomb* bomb = ActiveScene().FindObjectOfType<BombManager>()->SpawnBomb();
    Frames(1);
    PointerBombUI* pointer = bomb->PointerUI();
    ASSERT_TRUE(pointer);
    GameObject& root = pointer->PointerRoot()->gameObject();
    Camera& camera = *Camera::main();
    // Viewport coordinates run from 0 to 1 across the view. Only the bomb's centre is tested.
    const auto onScreen = [&] {
        const glm::vec3 v = camera.WorldToViewportPoint(bomb->transform().position());
        return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    };
    ASSERT_FALSE(onScreen()) << "falling bombs start above the view";
    EXPECT_TRUE(root.activeSelf());
    // Clamped into the safe area, half its size in from the edge, and turned up at the bomb.
    const glm::vec2 at(pointer->PointerRoot()->transform().position());
    const Rect safe = Screen::safeArea();
    EXPECT_LE(at.y, safe.yMax() - 10.0f);
    EXPECT_GE(at.y, safe.yMin());
    // Zero degrees points right and 90 straight up, so anything from 45 to 135 counts as pointing
    // up.
    const float angle = glm::degrees(glm::eulerAngles(pointer->PointerRotating()->transform().rotation()).z);
    EXPECT_NEAR(angle, 90.0f, 45.0f);

    // Gives the bomb up to 200 frames, 4 seconds, to fall into view.
    for (int i = 0; i < 200 && !onScreen(); ++i) Frames(1);
    ASSERT_TRUE(onScreen());
    Frames(1);
    EXPECT_FALSE(root.activeSelf()) << "a bomb on screen shows no pointer";

    // Lifts the bomb well out of view again, so that only the end of play can be what keeps the
    // pointer hidden.
    bomb->transform().SetPosition(bomb->transform().position() + glm::vec3(0.0f, 30.0f, 0.0f));
    Game()->LevelFailed();
    Frames(1);
    EXPECT_FALSE(root.activeSelf()) << "no pointer outside play";
}

TEST(PointerBombUITest, SignedAngleIsCounterClockwiseAndAHalfTurnIsPositive) {
    struct Case {
        glm::vec2 to;
        float degrees;
    };
    // The half turn could be read as 180 or -180, and the positive one is required. The last
    // vector is not of unit length, so the angle must not depend on length.
    const Case cases[] = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{0, -1}, -90.0f}, {{-1, 0}, 180.0f}, {{1, -1}, -45.0f}};
    for (const Case& c : cases) EXPECT_NEAR(PointerBombUI::SignedAngle({1, 0}, c.to), c.degrees, 1e-3f);
}

}  // namespace
