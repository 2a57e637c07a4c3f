#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridge/NormalizedColorType.h"
#include "drawit/DrawItPaidTiles.h"
#include "drawit/FileDataHandler.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using Board = DrawItPaidTiles::Board;

constexpr int kStoredUnits = 30;
const char* const kColours[] = {"WHITE", "BLACK", "RED", "BLUE", "YELLOW", "VIOLET", "GREEN", "ORANGE"};

// The game binary, headless, painting the first picture on its own.
class PaintingGame {
public:
    PaintingGame(const fs::path& dataDir, const fs::path& report) : _report(report) {
        _pid = ::fork();
        if (_pid != 0) return;
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const std::string binary = MELTPAINT_BINARY_DIR "/bin/meltpaint";
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--scene", "DrawItScene", "--autoplay", "--fixed-dt", "0.0166667",
                "--frames", "100000", "--data-dir", dataDir.c_str(), "--report", report.c_str(), nullptr);
        ::_exit(127);
    }
    ~PaintingGame() {
        Kill();
        if (_fd >= 0) ::close(_fd);
    }

    bool Running() {
        if (_pid <= 0) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == 0) return true;
        _pid = -1;
        return false;
    }
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    // The report lines written since the last call (the report is flushed line by line).
    std::vector<nlohmann::json> NewLines() {
        if (_fd < 0) _fd = ::open(_report.c_str(), O_RDONLY);
        std::vector<nlohmann::json> lines;
        if (_fd < 0) return lines;
        char chunk[4096];
        for (ssize_t n; (n = ::read(_fd, chunk, sizeof chunk)) > 0;) _pending.append(chunk, static_cast<size_t>(n));
        for (size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1))
            lines.push_back(nlohmann::json::parse(_pending.substr(0, end), nullptr, false));
        return lines;
    }
    PaintingGame(const PaintingGame&) = delete;
    PaintingGame& operator=(const PaintingGame&) = delete;

private:
    pid_t _pid = -1;
    fs::path _report;
    int _fd = -1;
    std::string _pending;
};

struct OnDisk {
    std::map<std::string, int> spent;  // by colour: stored units before minus now
    Board board;                       // as the next launch reads it
    size_t paidAhead = 0;              // paid tiles the board file did not hold yet
};

OnDisk Read(const fs::path& dataDir) {
    OnDisk disk;
    PlayerPrefs::Open(dataDir);
    for (const char* colour : kColours) disk.spent[colour] = kStoredUnits - PlayerPrefs::GetInt(std::string("COLOR_QUANTITY_") + colour, -1000);
    disk.board = FileDataHandler(dataDir / "Game", "floor_heart.json").Load<Board>().value_or(Board{});
    disk.paidAhead = DrawItPaidTiles::Of(DrawItLevelId::HEART).size();
    DrawItPaidTiles::ApplyTo(DrawItLevelId::HEART, disk.board);
    PlayerPrefs::Close();
    return disk;
}

void NewRound(const fs::path& dataDir) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    PlayerPrefs::Open(dataDir);
    for (const char* colour : kColours) PlayerPrefs::SetInt(std::string("COLOR_QUANTITY_") + colour, kStoredUnits);
    PlayerPrefs::Close();
}

int Unfilled(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](const auto& tile) { return !tile.second.IsUnlocked; }));
}

}  // namespace

// The real game paints the heart on its own and is killed with SIGKILL at a random moment soon
// after it paid a tile, then launched again on the same data folder. After every kill, each
// colour's filled tiles equal the units of that colour gone from the store. A round ends when
// the picture is nearly done, or when the game got back to the melting mode (which gathers
// colour), and a fresh data folder starts the next.
TEST(DrawItPlayKillTest, AfterAnyKillTheFilledTilesOfEachColourMatchTheColourSpent) {
    ASSERT_TRUE(fs::exists(MELTPAINT_BINARY_DIR "/bin/meltpaint")) << "the game binary is built with the tests";
    Debug::SetConsoleEnabled(false);
    constexpr int kKills = 40;
    const fs::path dataDir = fs::temp_directory_path() / ("meltpaint_drawit_kill_" + std::to_string(::getpid()));
    std::map<std::string, std::string> colourOf;  // tile id -> colour, from every payment reported
    unsigned seed = 2026;
    const auto random = [&seed](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % std::max(below, 1u);
    };
    int checked = 0, rolledForward = 0, voided = 0;
    bool fresh = true;
    for (int kill = 0; kill < kKills; ++kill) {
        if (fresh) {
            NewRound(dataDir);
            colourOf.clear();
            fresh = false;
        }
        const fs::path report = dataDir / ("report-" + std::to_string(kill) + ".jsonl");
        PaintingGame game(dataDir, report);
        // The kill comes after the k-th tile of this launch, within twice the time between the
        // last two tiles: the game's own pace, so a slow build still dies around its saves.
        const int killAfterTile = 2 + static_cast<int>(random(3));
        int tiles = 0;
        bool leftDrawIt = false;
        Clock::time_point lastTile{}, previousTile{};
        const auto deadline = Clock::now() + std::chrono::seconds(120);
        const auto follow = [&] {
            for (const auto& line : game.NewLines()) {
                if (line.is_discarded()) continue;
                if (line["kind"] == "scene" && line["name"] == "GameScene") leftDrawIt = true;
                if (line["kind"] != "tile") continue;
                colourOf[line["id"].get<std::string>()] = line["color"].get<std::string>();
                previousTile = std::exchange(lastTile, Clock::now());
                ++tiles;
            }
        };
        while (tiles < killAfterTile && !leftDrawIt && game.Running() && Clock::now() < deadline) {
            follow();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ASSERT_TRUE(game.Running() || leftDrawIt) << "kill " << kill << ": the game stopped by itself";
        ASSERT_LT(Clock::now(), deadline) << "kill " << kill << ": no tiles painted in two minutes";
        if (!leftDrawIt) {
            const auto pace = std::chrono::duration_cast<std::chrono::microseconds>(lastTile - previousTile).count();
            std::this_thread::sleep_for(std::chrono::microseconds(random(static_cast<unsigned>(2 * std::max<long long>(pace, 100)))));
        }
        game.Kill();
        follow();  // what it wrote up to its death
        if (leftDrawIt) {
            ++voided;
            fresh = true;
            continue;
        }

        const OnDisk disk = Read(dataDir);
        std::map<std::string, int> filled;
        for (const auto& [id, tile] : disk.board) {
            if (!tile.IsUnlocked) continue;
            ASSERT_TRUE(colourOf.contains(id)) << "kill " << kill << ": tile " << id << " is filled but was never paid";
            ++filled[colourOf[id]];
        }
        for (const char* colour : kColours)
            ASSERT_EQ(filled[colour], disk.spent.at(colour)) << "kill " << kill << ", colour " << colour;
        ++checked;
        if (disk.paidAhead > 0) ++rolledForward;
        if (disk.board.Count() > 0 && Unfilled(disk.board) < 6) fresh = true;
    }
    fs::remove_all(dataDir);
    std::printf("[          ] %d kills checked, %d with paid tiles the board file did not hold yet, %d back in the melting mode\n",
                checked, rolledForward, voided);
    EXPECT_GE(checked, kKills / 2) << "most kills land while painting";
}
