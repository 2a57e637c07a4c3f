/*
 * Drives the leaderboard panel from a saved score and a names file, then checks the labels and
 * positions it produces. The expected figures follow one rule: with N names the place is N + 1
 * minus the points, so 100 names and 20 points give place 81, and a result below 1 is shown as 1.
 * The names are written before Build loads the panel, then the board is shown, and Read, Rivals
 * and Climbs report the outcome.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ui/Leaderboards/Leaderboard.h"
#include "kit/ui/Leaderboards/LeaderboardItem.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using TremoGameKitUI::Leaderboards::Leaderboard;
using TremoGameKitUI::Leaderboards::LeaderboardItem;

// Both the height rows are built with and the unit in which the tests count the player's moves.
constexpr float kRowHeight = 50.0f;

// What one row shows. The y is relative to the row's own parent, so a rival's y needs the scroll
// offset added before it can be compared with the player's.
struct RowView {
    std::string place, name, points;
    float y = 0.0f;
};

// A bare panel over a names resource of its own: rows are three labels, 50 units high.
class LeaderboardTest : public EngineTest {
protected:
    // The emptied folder gives an empty PlayerPrefs store, from which the score reads as 20. The
    // Json folder is made here because an ofstream does not create directories.
    LeaderboardTest()
        : _dir(std::filesystem::temp_directory_path() /
               ("meltpaint-leaderboard-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "assets" / "Json");
        PlayerPrefs::Open(_dir);
        Application::SetAssetsPath(_dir / "assets");
    }
    ~LeaderboardTest() override {
        // The store is closed before the folder it was opened on is deleted.
        PlayerPrefs::Close();
        std::filesystem::remove_all(_dir);
    }

    // A count of 2 writes an Items array of "Rival 1" and "Rival 2". The names all differ, so a
    // set can reveal a rival shown twice.
    void WriteNames(int count) {
        nlohmann::json names = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) names.push_back("Rival " + std::to_string(i));
        WriteResource(nlohmann::json{{"Items", names}}.dump());
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete for the next Build. An earlier file is overwritten.
    void WriteResource(const std::string& text) { std::ofstream(_dir / "assets" / "Json" / "leaderboard.json") << text; }

    static LeaderboardItem* MakeRow(const std::string& name, Transform* parent) {
        GameObject* row = GameObject::Create(name, parent);
        auto* rect = row->AddComponent<RectTransform>();
        // With the pivot at the top centre, a row's y marks its top edge, and more negative values
        // lie further down.
        rect->SetPivot({0.5f, 1.0f});
        rect->Place({0.5f, 1.0f}, {400, kRowHeight});
        auto label = [&](const char* part) { return GameObject::Create(part, &row->transform())->AddComponent<Text>(); };
        // C++ leaves the order in which these arguments are evaluated open, so the three labels
        // may become children in any order.
        return row->AddComponent<LeaderboardItem>(label("Position"), label("Name"), label("Points"));
    }

    // Each call loads a new scene and reassigns the object pointers below, so pointers copied from
    // an earlier Build must not be used after it. By the time it returns, the board has hidden the
    // panel.
    void Build() {
        LoadScene([this](Scene&) {
            content = GameObject::Create("Content");
            content->AddComponent<RectTransform>();
            scrollContent = GameObject::Create("ScrollContent", &content->transform())->AddComponent<RectTransform>();
            player = MakeRow("Player", &content->transform());
            // Two rows down, at -100: the player's usual slot, with room for two rivals above it.
            player->GetComponent<RectTransform>()->SetAnchoredPosition({0, -2 * kRowHeight});
            animator = content->AddComponent<Animator>();
            animator->AddParameter(Leaderboard::ScrollTrigger, AnimatorControllerParameterType::Trigger);
            close = GameObject::Create("Close", &content->transform())->AddComponent<Button>();
            // The template builds rows without a parent; the tests look for them under
            // scrollContent once the board has been shown.
            Leaderboard::View view{.content = content,
                                   .scrollContent = scrollContent,
                                   .playerItem = player,
                                   .item = Template<LeaderboardItem>([] { return MakeRow("Rival", nullptr); }),
                                   .animator = animator,
                                   .closeButton = close};
            board = GameObject::Create("Leaderboard")->AddComponent<Leaderboard>(view);
        });
        Frames(1);
    }

    static RowView Read(LeaderboardItem& row) {
        RowView view;
        // Parts are matched by object name because their child order is not fixed. Every child
        // needs a Text, as the component is used unchecked.
        for (Transform* part : row.transform().children()) {
            const std::string& text = part->gameObject().GetComponent<Text>()->text();
            if (part->gameObject().name() == "Position") view.place = text;
            if (part->gameObject().name() == "Name") view.name = text;
            if (part->gameObject().name() == "Points") view.points = text;
        }
        view.y = row.GetComponent<RectTransform>()->anchoredPosition().y;
        return view;
    }
    std::vector<RowView> Rivals() {
        std::vector<RowView> rows;
        for (Transform* row : scrollContent->transform().children())
            rows.push_back(Read(*row->gameObject().GetComponent<LeaderboardItem>()));
        return rows;
    }
    // Reads the trigger back as a bool. The tests do so straight after showing the board, with no
    // frame run in between.
    bool Climbs() const { return animator->GetBool(Leaderboard::ScrollTrigger); }

    GameObject* content = nullptr;
    Leaderboard* board = nullptr;
    LeaderboardItem* player = nullptr;
    RectTransform* scrollContent = nullptr;
    Animator* animator = nullptr;
    Button* close = nullptr;

private:
    std::filesystem::path _dir;
};

// Place 81 is 101 - 20. The table runs from ten places above the player to nine below, so 71 to
// 90. Rivals' points follow the same rule: place 71 holds 101 - 71 = 30.
TEST_F(LeaderboardTest, AFreshStoreShowsThePlayerEightyFirstAmongPlacesSeventyOneToNinety) {
    WriteNames(100);
    Build();
    EXPECT_EQ(board->GetPoints(), 20);
    board->ShowLeaderBoard();
    EXPECT_EQ(Read(*player).place, "#81");
    EXPECT_EQ(Read(*player).points, "20");
    auto rows = Rivals();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front().place, "#71");
    EXPECT_EQ(rows.front().points, "30");
    EXPECT_EQ(rows.back().place, "#90");
    EXPECT_EQ(rows.back().points, "11");
    // The rival sharing the player's place sits under the player's row once centred.
    EXPECT_FLOAT_EQ(rows[10].y + scrollContent->anchoredPosition().y, Read(*player).y);
    EXPECT_FALSE(Climbs());
    std::set<std::string> names;
    for (const RowView& row : rows) names.insert(row.name);
    EXPECT_EQ(names.size(), 20u);
}

// Ten points are added and saved, so the place goes from 81 to 101 - 30 = 71 and the table starts
// ten places higher, at 61.
TEST_F(LeaderboardTest, AnIncrementClimbsTenPlacesAndPlaysTheClimb) {
    WriteNames(100);
    Build();
    board->ShowLeaderBoardIncrement();
    EXPECT_EQ(board->GetPoints(), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("LEADERBOARD_POINTS"), 30);
    EXPECT_EQ(Read(*player).place, "#71");
    EXPECT_TRUE(Climbs());
    auto rows = Rivals();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front().place, "#61");
}

// Places near the ends of the list cut the table at the first and last names; at places 1 and 2
// the player's row moves up to the top of the table, and more points than rivals reads as first.
TEST_F(LeaderboardTest, TheTableIsCutAtTheEndsOfTheList) {
    struct Case {
        int points;
        std::string playerPlace, firstRow, lastRow;
        size_t rows;
        float playerRaise;  // rows above the player's usual slot
    };
    // With 1 point the place is 100 and the rows 90 to 109 are cut at 100, leaving 11. With 97
    // points the place is 4 and the rows -6 to 13 are cut at 1, leaving 13.
    const Case cases[] = {
        {1, "#100", "#90", "#100", 11, 0},  // last: the table ends with the last name
        {97, "#4", "#1", "#13", 13, 0},
        {99, "#2", "#1", "#11", 11, 1},
        {100, "#1", "#1", "#10", 10, 2},
        {150, "#1", "#1", "#10", 10, 2},  // place -49 on the model
    };
    WriteNames(100);
    Build();
    // Taken before the first show, because showing places 1 and 2 moves the row. From -100, place
    // 2 raises it to -50 and place 1 to 0.
    const float usualY = Read(*player).y;
    for (const Case& c : cases) {
        // The same board is shown again for each case, so the checks also catch rows left over
        // from the case before, or a raise added on top of the last one.
        board->SavePoints(c.points);
        board->ShowLeaderBoard();
        auto rows = Rivals();
        ASSERT_EQ(rows.size(), c.rows) << c.points;
        EXPECT_EQ(Read(*player).place, c.playerPlace) << c.points;
        EXPECT_EQ(rows.front().place, c.firstRow) << c.points;
        EXPECT_EQ(rows.back().place, c.lastRow) << c.points;
        EXPECT_FLOAT_EQ(Read(*player).y, usualY + c.playerRaise * kRowHeight) << c.points;
        // Whatever the place, the player's row covers the rival row of the same place.
        for (const RowView& row : rows) {
            if (row.place != c.playerPlace) continue;
            EXPECT_FLOAT_EQ(row.y + scrollContent->anchoredPosition().y, Read(*player).y) << c.points;
        }
    }
}

TEST_F(LeaderboardTest, TheFirstPlaceHasNobodyLeftToClimbPast) {
    WriteNames(100);
    Build();
    // 100 points is already place 1, and ten more give 101 - 110 = -9. GetPosition returns that
    // raw value while the label stops at 1, so the shown place does not change and no climb may
    // play.
    board->SavePoints(100);
    board->ShowLeaderBoardIncrement();
    EXPECT_EQ(board->GetPoints(), 110);
    EXPECT_EQ(board->GetPosition(110), -9);
    EXPECT_EQ(Read(*player).place, "#1");
    EXPECT_FALSE(Climbs());
}

TEST_F(LeaderboardTest, TheCloseButtonRaisesOnCloseAndCloseHidesThePanel) {
    WriteNames(100);
    Build();
    EXPECT_FALSE(content->activeSelf());
    board->ShowLeaderBoard();
    EXPECT_TRUE(content->activeSelf());
    int closed = 0;
    board->onClose.Add([&] { ++closed; });
    // One click has to raise the event exactly once. Hiding is checked only after the explicit
    // Close() call below.
    close->onClick().Invoke();
    EXPECT_EQ(closed, 1);
    board->Close();
    EXPECT_FALSE(content->activeSelf());
}

TEST_F(LeaderboardTest, AMissingOrMalformedNamesResourceIsLoggedWithItsPathAndLeavesTheTableEmpty) {
    for (const char* text : {"", "{\"Items\": [\"A\", 3]}", "[\"A\", \"B\"]", "{not json"}) {
        // The empty text writes no file, so that pass covers a missing resource. It has to stay
        // first, because the later passes leave a file on disk.
        if (*text) WriteResource(text);
        // A new capture for each pass, begun before Build, so that a message from an earlier pass
        // cannot satisfy the check.
        LogCapture log;
        auto names = Leaderboard::FromJsonArray<std::string>(text);
        EXPECT_FALSE(names) << text;
        Build();
        board->ShowLeaderBoard();
        EXPECT_TRUE(Rivals().empty()) << text;
        EXPECT_TRUE(log.ContainsSubstring("leaderboard.json")) << text;
        // With no names the 20 starting points give 1 - 20 = -19, which is shown as 1.
        EXPECT_EQ(Read(*player).place, "#1") << text;  // alone at the top
    }
}

}  // namespace
