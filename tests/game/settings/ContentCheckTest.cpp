/*
 * Feeds damaged settings files, out-of-range numbers and faulty level pictures to the settings
 * loader, then checks both the values that come out and the errors logged. Each test works in a
 * scratch assets folder that the application is pointed at while the fixture lives, so the shipped
 * files are only read. The tests are tables of cases; where files or levels are reloaded under the
 * same name, SettingsAssets::Clear runs first so that no case sees the records of the one before.
 */
#include <fstream>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "game/settings/LevelPictureCheck.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An assets folder of its own: the shipped settings copied (to be spoiled), the textures shared.
class ContentCheckTest : public SettingsTest {
protected:
    ContentCheckTest() {
        const fs::path source = MELTPAINT_SOURCE_DIR "/assets";
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing the folder first clears what a run that ended early may have left.
        assets = fs::temp_directory_path() / ("meltpaint-content-" + std::to_string(::getpid()));
        fs::remove_all(assets);
        fs::create_directories(assets / "textures");
        fs::copy(source / "settings", assets / "settings", fs::copy_options::recursive);
        // Texture folders are linked, not copied, which is enough because they are only read. Test
        // pictures go into "tested", a real folder, so saving them never writes through a link
        // into the source tree.
        for (const auto& entry : fs::directory_iterator(source / "textures"))
            fs::create_directory_symlink(entry.path(), assets / "textures" / entry.path().filename());
        fs::create_directories(assets / "textures" / "tested");
        Application::SetAssetsPath(assets);
    }
    ~ContentCheckTest() override {
        // The path goes back to the shipped assets before the folder disappears. Deleting the tree
        // removes the links themselves, not the folders they point to.
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
        fs::remove_all(assets);
    }
    void Write(const std::string& settingsFile, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads it. Binary mode writes the bytes unchanged.
        std::ofstream(assets / "settings" / settingsFile, std::ios::binary) << text;
    }
    // A picture `width` x `height` whose pixels `paint` colours.
    void Picture(const std::string& name, int width, int height, Color32 (*paint)(int x, int y)) {
        Texture2D texture(width, height);
        std::vector<Color32> pixels;
        // Rows are the outer loop, so pixel (x, y) lands at index y × width + x.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(paint(x, y));
        texture.SetPixels32(pixels);
        // A failed save leaves only this function; the calling test goes on, but is marked as
        // failed.
        ASSERT_TRUE(texture.SaveToPng(assets / "textures" / "tested" / (name + ".png")));
    }
    // Counts error lines that contain the text, not occurrences within a line; lines of other
    // levels don't count.
    int ErrorsNaming(const LogCapture& log, const std::string& text) {
        int count = 0;
        for (const auto& line : log.lines()) count += line.level == LogLevel::Error && line.message.find(text) != std::string::npos;
        return count;
    }
    fs::path assets;
};

Color32 Solid(int, int) { return Color32(200, 40, 40, 255); }
Color32 Clear(int, int) { return Color32(0, 0, 0, 0); }
// Even columns get alpha 128 and odd ones 255, so half the pixels are neither opaque nor clear.
Color32 HalfSeen(int x, int) { return Color32(10, 10, 10, x % 2 ? 255 : 128); }
// Bombs at (1, 1) and (5, 1) share the blue value 9; every other pixel is transparent.
Color32 TwoBombsOneBlue(int x, int y) { return (x == 1 || x == 5) && y == 1 ? Color32(0, 0, 9, 255) : Color32(0, 0, 0, 0); }

// Whatever breaks a top-level file, the game plays the shipped content, and says so in one line.
TEST_F(ContentCheckTest, AnUnusableSettingsFileFallsBackOnTheShippedCopy) {
    struct Case {
        const char* file;
        std::string text;
    };
    // The cases fail at different stages: text that does not parse (empty, cut short, not UTF-8,
    // or a number too large for a double), valid JSON that is not an object, and objects that
    // parse but leave nothing to play.
    const Case cases[] = {
        {"GameSettings.json", ""},
        {"GameSettings.json", "{\"PlayerSpeed\": 2, \"PerkDatas\": [\"perks/Perk_Len"},
        {"GameSettings.json", "[1, 2, 3]"},
        {"GameSettings.json", "{\"Name\": \"\xff\xfe\"}"},
        {"GameSettings.json", "{\"PlayerSpeed\": 1e999}"},
        {"GameSettings.json", "{}"},  // no weapon, no perk: nothing to play with
        {"LevelSettings.json", "{\"Levels\": []}"},
        {"LevelSettings.json", "{\"Levels\": [\"levels/NoSuchLevel\"]}"},
        {"LevelSettings.json", "null"},
        {"DebugSettings.json", "{\"HideCursor\": tru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        SettingsAssets::Clear();
        fs::copy_file(MELTPAINT_SOURCE_DIR "/assets/settings/" + std::string(c.file), assets / "settings" / c.file,
                      fs::copy_options::overwrite_existing);
        const std::string pristine = c.file;
        Write(c.file, c.text);
        LogCapture log;
        // All three files are loaded although one is broken, so the single fallback line expected
        // below also shows that the other two loaded without one.
        auto game = SettingsAssets::Load<GameSettings>("GameSettings");
        auto levels = SettingsAssets::Load<LevelSettings>("LevelSettings");
        auto debug = SettingsAssets::Load<DebugSettings>("DebugSettings");
        ASSERT_TRUE(game && levels && debug);
        EXPECT_EQ(game->Unusable(), "");
        EXPECT_FALSE(levels->Levels.empty());
        // The space after the file name makes the match end at the full name.
        EXPECT_TRUE(log.ContainsSubstring("settings/" + pristine + " "));
        EXPECT_EQ(ErrorsNaming(log, "; using the shipped copy"), 1);
        // Puts the good file back. Otherwise, once the table moves on to another file, two would
        // be broken and two fallback lines logged.
        fs::copy_file(MELTPAINT_SOURCE_DIR "/assets/settings/" + pristine, assets / "settings" / c.file,
                      fs::copy_options::overwrite_existing);
    }
}

// Numbers the rules cannot work with are clamped into the range they can, and logged.
TEST_F(ContentCheckTest, NumbersOutsideWhatTheRulesCanWorkWithAreClampedAndLogged) {
    struct Case {
        const char* field;
        // A pointer to member lets one table check different fields; `read` is the value expected
        // after clamping.
        float GameSettings::*member;
        json value;
        float read;
    };
    // Both ends of the ranges are tried: −5 rises to 0.001 and 7 falls to 1. The value 1e-30 is
    // positive yet still under its floor of 0.01, and 3.4e38 still fits in a float, so only the
    // range check can stop it.
    const Case cases[] = {
        {"FluidConvertionInterval", &GameSettings::FluidConvertionInterval, 0, 0.001f},
        {"FluidConvertionInterval", &GameSettings::FluidConvertionInterval, -5, 0.001f},
        {"GasCyliderScaleDuration", &GameSettings::GasCyliderScaleDuration, 1e-30, 0.01f},
        {"BombStaticBounceDuration", &GameSettings::BombStaticBounceDuration, 0, 0.01f},
        {"TargetParticleInitialHp", &GameSettings::TargetParticleInitialHp, -1, 0.001f},
        {"VictoryPercentage", &GameSettings::VictoryPercentage, 7, 1.0f},
        {"PlayerGunCollisionStopRadius", &GameSettings::PlayerGunCollisionStopRadius, 1e30, 50.0f},
        {"BombExplosionRadius", &GameSettings::BombExplosionRadius, -2, 0.0f},
        {"BombGenerationIntervalMin", &GameSettings::BombGenerationIntervalMin, 0, 0.1f},
        {"PlayerSpeed", &GameSettings::PlayerSpeed, 3.4e38, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        LogCapture log;
        auto game = Record<GameSettings>("GameSettings", {{c.field, c.value}});
        EXPECT_TRUE(log.ContainsSubstring(std::string("settings/GameSettings.json: field '") + c.field + "' is "));
        EXPECT_FLOAT_EQ((*game).*c.member, c.read);
    }
    LogCapture log;
    auto levels = Record<LevelSettings>("LevelSettings", {{"MinimumReplayableLevel", -3}});
    EXPECT_EQ(levels->MinimumReplayableLevel, 0);
    // Each interval is acceptable alone, but the maximum lies below the minimum. It is raised to
    // 30 to match; the two are not swapped.
    auto game = Record<GameSettings>("GameSettings", {{"BombGenerationIntervalMin", 30}, {"BombGenerationIntervalMax", 5}});
    EXPECT_FLOAT_EQ(game->BombGenerationIntervalMax, 30.0f);
    auto perk = Record<PerkData>("perks/Wide", {{"PerkType", "Length"}, {"MaxLevel", 100000}, {"CostIncrement", -4}});
    EXPECT_EQ(perk->GetMaxLevel(), 100);
    // With a negative increment the cost must not fall as the level rises, so level 3 still costs
    // 10.
    EXPECT_EQ(perk->GetCost(3), 10);
}

// Level pictures are held to the drawing rules: what cannot be played is skipped, a bomb map that
// does not fit is left out, and each problem names the level's file.
TEST_F(ContentCheckTest, LevelPicturesThatCannotBePlayedAreSkippedWithTheirFileNamed) {
    // The sizes are chosen against the 40 × 32 of the good picture: its half is 20 × 16, so a bomb
    // map of that size doesn't fit it and a 7 × 5 hard layer isn't half of it.
    Picture("good", 40, 32, Solid);
    Picture("huge", 300, 40, Solid);
    Picture("empty", 40, 40, Clear);
    Picture("halfseen", 40, 40, HalfSeen);
    Picture("small", 12, 10, Solid);
    Picture("bombs_wrong", 20, 16, TwoBombsOneBlue);
    Picture("bombs_shared", 40, 32, TwoBombsOneBlue);
    Picture("hard_wrong", 7, 5, Solid);
    struct Case {
        const char* label;
        json level;
        bool playable;
        const char* logged;  // in a line naming the level's file
    };
    // A level is dropped only when its main picture is missing, too large or has nothing opaque.
    // An unusual size, half-transparent pixels and faulty bomb or hard layers are logged while the
    // level stays in the list.
    const Case cases[] = {
        {"a good picture", {{"Texture", "tested/good"}}, true, nullptr},
        {"larger than 256", {{"Texture", "tested/huge"}}, false, "a side of at most 256 can be played"},
        {"nothing opaque", {{"Texture", "tested/empty"}}, false, "has no opaque pixel"},
        {"no picture", json::object(), false, "names no readable picture"},
        {"a missing picture", {{"Texture", "tested/missing"}}, false, "names a missing texture"},
        {"half transparent", {{"Texture", "tested/halfseen"}}, true, "neither fully opaque nor fully transparent"},
        {"small", {{"Texture", "tested/small"}}, true, "pictures are drawn 32 to 64 pixels a side"},
        {"a bomb map of another size", {{"Texture", "tested/good"}, {"BombTexture", "tested/bombs_wrong"}}, true,
         "must be the picture's size"},
        {"bombs sharing a blue", {{"Texture", "tested/good"}, {"BombTexture", "tested/bombs_shared"}}, true,
         "a blue another bomb has"},
        {"a hard layer of another size", {{"Texture", "tested/good"}, {"HardTargetTexture", "tested/hard_wrong"}}, true,
         "should be half the picture (20 x 16)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SettingsAssets::Clear();
        LogCapture log;
        // The level has to be provided before the list naming it is loaded, because loading the
        // list is what checks the level and leaves out an unplayable one.
        SettingsAssets::Provide("levels/Tested", c.level);
        auto levels = Record<LevelSettings>("LevelSettings", {{"Levels", {"levels/Tested"}}});
        ASSERT_TRUE(levels);
        EXPECT_EQ(levels->Levels.size(), c.playable ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(ErrorsNaming(log, c.logged), 1);
            EXPECT_TRUE(log.ContainsSubstring("settings/levels/Tested.json"));
        } else {
            // The search is case-sensitive, so it finds the level's name "Tested" but not the
            // texture folder "tested".
            EXPECT_EQ(ErrorsNaming(log, "Tested"), 0);
        }
    }
    SettingsAssets::Clear();
    // Loads the level on its own, without a level list, to show that the record itself loses a
    // bomb map of the wrong size.
    auto level = Record<LevelData>("levels/Bombs", {{"Texture", "tested/good"}, {"BombTexture", "tested/bombs_wrong"}});
    EXPECT_EQ(level->BombTexture, nullptr);
}

}  // namespace
