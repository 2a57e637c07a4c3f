#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "bridge/DrawItBridgeLevelCell.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;

// One whole headless run of the game binary with the bot playing, as the command line gives it.
class AutoplayRunTest : public ::testing::Test {
protected:
    AutoplayRunTest() : dir(fs::temp_directory_path() / ("meltpaint-autoplay-run-" + std::to_string(::getpid()))) {
        Debug::SetConsoleEnabled(false);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AutoplayRunTest() override {
        Debug::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }

    void Run(int frames, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"meltpaint", "--headless", "--autoplay", "--fixed-dt", "0.0166667",
                                         "--frames", std::to_string(frames), "--data-dir", dir.string(),
                                         "--report", (dir / "report.jsonl").string(),
                                         "--assets", MELTPAINT_SOURCE_DIR "/assets"};
        args.insert(args.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        CommandLine options;
        ASSERT_FALSE(options.Parse(static_cast<int>(argv.size()), argv.data()));
        ASSERT_EQ(GameApp(options).Run(argv[0]), 0);
    }
    // The report's lines of one kind whose "message" or "name" starts with `prefix`.
    std::vector<std::string> Reported(const std::string& kind, const std::string& field, const std::string& prefix) {
        std::vector<std::string> found;
        std::ifstream in(dir / "report.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            const std::string value = json.value(field, "");
            if (json.value("kind", "") == kind && value.rfind(prefix, 0) == 0) found.push_back(value);
        }
        return found;
    }
    // The back end's level events in analytics.jsonl: every line parses, each completion closes
    // the attempt its start opened, the next level starts one higher, and as many levels were
    // completed as the run reports.
    void ExpectLevelsInOrder(int completedInReport) {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> levels;
        for (std::string line; std::getline(in, line);) {
            ASSERT_TRUE(nlohmann::json::accept(line)) << line;
            const auto json = nlohmann::json::parse(line);
            const std::string name = json.value("name", "");
            if (json.value("service", "") == "backend" && name.rfind("level_", 0) == 0) levels.push_back(name);
        }
        int completed = 0;
        std::string open;  // the level_started_ of the attempt being played
        int next = -1;     // the level that must start after a completion
        for (const std::string& name : levels) {
            const std::string kind = name.substr(0, name.rfind('_') + 1);
            const int n = std::stoi(name.substr(name.rfind('_') + 1));
            if (kind == "level_started_") {
                if (next >= 0) {
                    EXPECT_EQ(n, next) << name;
                }
                next = -1;
                open = name;
                continue;
            }
            EXPECT_EQ(open, "level_started_" + std::to_string(n)) << name << " ends an attempt it did not start";
            // A failure may be continued after a rewarded video: the same attempt plays on.
            if (kind != "level_failed_") open.clear();
            if (kind == "level_completed_") {
                ++completed;
                next = n + 1;
            }
        }
        EXPECT_EQ(completed, completedInReport);
    }
    // A run from an empty data folder with `--seed`: its report, line by line, with the profile
    // line's timings (the machine's wall clock) left out.
    std::vector<nlohmann::json> SeededReport(int frames, const std::string& seed) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Run(frames, {"--seed", seed});
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / "report.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json.value("kind", "") == "profile")
                for (const char* timing : {"phases", "total", "worst_frames", "last_frame_ms"}) json.erase(timing);
            lines.push_back(std::move(json));
        }
        return lines;
    }
    int StoredLevel() { return Stored("LEVEL"); }
    int Stored(const std::string& key) {
        PlayerPrefs::Open(dir);
        const int value = PlayerPrefs::GetInt(key, 0);
        PlayerPrefs::Close();
        return value;
    }

    fs::path dir;
};

TEST_F(AutoplayRunTest, TheBotPlaysWholeRunsBuyingPerksAndTakingTheReward) {
    Run(20000);
    const int completed =
        static_cast<int>(Reported("log", "message", "GameManager - New Game State: LevelCompleted").size());
    EXPECT_GE(completed, 2);
    // Each finished level is left through the reward to the next one; the run may end on a
    // victory screen.
    EXPECT_GE(StoredLevel(), completed - 1);
    EXPECT_LE(StoredLevel(), completed);
    EXPECT_GE(StoredLevel(), 2);
    EXPECT_FALSE(Reported("analytics", "name", "perk_purchased_").empty());
    ExpectLevelsInOrder(completed);

    // Skins: won ones are worn from their panels, and now and then one is bought.
    EXPECT_FALSE(Reported("log", "message", "AchievementManager - Achievement with name '").empty());
    std::vector<std::string> unlocked, worn;
    std::ifstream in(dir / "report.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json.value("kind", "") != "skin") continue;
        (json.value("event", "") == "unlocked" ? unlocked : worn).push_back(json.value("id", ""));
    }
    ASSERT_FALSE(unlocked.empty());
    for (const std::string& skin : unlocked) {
        EXPECT_EQ(Stored("SKIN_UNLOCKED_" + skin), 1) << skin;
        EXPECT_NE(std::find(worn.begin(), worn.end(), skin), worn.end()) << skin;
    }
}

// The basis for replays and for trusting every scenario: the same seed and frame time play the
// same game, through the level's end and the scene's reload.
TEST_F(AutoplayRunTest, ASeededRunRepeatsItsReportLineForLine) {
    const auto first = SeededReport(6000, "4242");
    const auto second = SeededReport(6000, "4242");
    const auto scenes = std::count_if(first.begin(), first.end(), [](const auto& l) { return l.value("kind", "") == "scene"; });
    EXPECT_GE(scenes, 3) << "the run must cross a reload of the game scene";
    const size_t common = std::min(first.size(), second.size());
    for (size_t i = 0; i < common; ++i) ASSERT_EQ(first[i], second[i]) << "report line " << i + 1;
    EXPECT_EQ(first.size(), second.size());
}

// The bot reaches DrawIt from the melting mode, paints, and comes back; the gallery built from the
// data it left shows the painted tiles in colour and every other pixel grey.
TEST_F(AutoplayRunTest, TheBotPaintsInDrawItComesBackAndTheGalleryShowsItsTiles) {
    Run(4500);
    const auto scenes = Reported("scene", "name", "");
    ASSERT_NE(std::find(scenes.begin(), scenes.end(), "DrawItScene"), scenes.end());
    EXPECT_EQ(scenes.back(), "GameScene");

    Application::SetPersistentDataPath(dir);
    Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
    SettingsAssets::Clear();
    const auto settings = SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings");
    ASSERT_TRUE(settings && !settings->Levels.empty());
    const auto& first = settings->Levels.front();
    ASSERT_TRUE(fs::exists(dir / "Game" / DrawItDataPersistenceManager::FileName(first->Id)));
    const auto boards = DrawItDataPersistenceManager(settings).LoadDrawItLevelsData();
    const auto& board = boards.at(first->Id);
    int filled = 0;
    for (const auto& [id, tile] : board) filled += tile.IsUnlocked;
    EXPECT_GT(filled, 0);

    const auto source = first->Sprite()->texture();
    const auto shown = DrawItBridgeLevelCell::ProgressPicture(*source, &board);
    int coloured = 0;
    for (int x = 0; x < source->width(); ++x)
        for (int y = 0; y < source->height(); ++y) {
            const Color p = source->GetPixel(x, y), s = shown->GetPixel(x, y);
            const FloorData* tile = board.TryGetValue(std::to_string(x) + "_" + std::to_string(y));
            const bool inColour = tile && tile->IsUnlocked;
            const float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            ASSERT_NEAR(s.r, inColour ? p.r : l, 0.01f) << x << "_" << y;
            ASSERT_NEAR(s.g, inColour ? p.g : l, 0.01f) << x << "_" << y;
            ASSERT_NEAR(s.b, inColour ? p.b : l, 0.01f) << x << "_" << y;
            coloured += inColour;
        }
    EXPECT_EQ(coloured, filled);
    SettingsAssets::Clear();
}

// At level 1 pictures 0 and 1 are open; with colour gathered and DrawIt seen, the first failure
// sends the bot to the gallery. It paints the newest open picture that is not finished, and
// with every open picture finished it does not go.
TEST_F(AutoplayRunTest, FromTheGalleryTheBotPicksTheNewestUnfinishedPictureOrNone) {
    struct Case {
        bool firstFinished, secondFinished;
        int picked;  // -1: none
    };
    for (const Case& c : {Case{true, true, -1}, Case{false, false, 1}, Case{false, true, 0}}) {
        SCOPED_TRACE(c.picked);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::SetPersistentDataPath(dir);
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
        SettingsAssets::Clear();
        PlayerPrefs::Open(dir);
        PlayerPrefs::SetInt("LEVEL", 1);
        PlayerPrefs::SetInt("DRAW_SCENE_ALREADY_SEEN", 1);
        for (const char* colour : {"WHITE", "BLACK", "RED", "BLUE", "YELLOW", "VIOLET", "GREEN", "ORANGE"})
            PlayerPrefs::SetInt(std::string("COLOR_QUANTITY_") + colour, 30);
        const auto settings = SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings");
        ASSERT_TRUE(settings && settings->Levels.size() >= 2);
        DrawItDataPersistenceManager files(settings);
        for (int i : {0, 1}) {
            if (!(i == 0 ? c.firstFinished : c.secondFinished)) continue;
            const DrawItLevelData& level = *settings->Levels[static_cast<size_t>(i)];
            DrawItDataPersistenceManager::Board board;
            for (int x = 0; x < level.Texture->width(); ++x)
                for (int y = 0; y < level.Texture->height(); ++y)
                    if (level.Texture->GetPixel(x, y).a > 0.0f) board.Add(std::to_string(x) + "_" + std::to_string(y), FloorData(true));
            ASSERT_TRUE(files.SaveFloor(level.Id, board));
        }
        PlayerPrefs::Close();
        SettingsAssets::Clear();

        Run(3600);  // the first failure comes near frame 2050; an interstitial may hold it up
        ASSERT_FALSE(Reported("gallery", "kind", "").empty()) << "the bot never opened the gallery";
        std::vector<int> picks;
        std::ifstream in(dir / "report.jsonl");
        for (std::string line; std::getline(in, line);)
            if (const auto json = nlohmann::json::parse(line); json["kind"] == "gallery" && json.contains("picked"))
                picks.push_back(json["index"]);
        if (c.picked < 0)
            EXPECT_TRUE(picks.empty());
        else
            EXPECT_TRUE(!picks.empty() && picks.front() == c.picked) << (picks.empty() ? -1 : picks.front());
        const auto scenes = Reported("scene", "name", "DrawItScene");
        EXPECT_EQ(scenes.empty(), c.picked < 0);
    }
}

}  // namespace
