/*
 * Checks the pause screen over DrawIt play: when it may open, that it stops the character, that it
 * saves the board once per pause, and that quitting leaves board and store agreeing on disk. Key
 * presses, button clicks and the engine's pause and quit notices drive it. The results are read
 * from the captured log, from the report file and from the saved files. The last test draws into a
 * hidden window and compares one pixel of a screenshot.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/scenes/ScreenWidgets.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "engine/core/Report.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "game/ui/PauseScreen.h"
#include "tests/drawit/DrawItSceneFixture.h"

namespace {

// The pause screen over DrawIt play: the same screen, keys and hooks as in the melting mode.
class DrawItPauseTest : public DrawItSceneTest {
protected:
    // The stick, the report and the quit request are global and would leak into the next test.
    // Resetting them here also covers a test that an ASSERT ended early.
    ~DrawItPauseTest() override {
        Joystick::SetSimulatedDirection(std::nullopt);
        Report::Close();
        Application::ResetQuit();
    }
    // Key down and key up get a frame each, so the game sees one full press and the next call
    // counts as a new one.
    void PressEscape() {
        Input::SimulateKey(KeyCode::Escape, true);
        Frames(1);
        Input::SimulateKey(KeyCode::Escape, false);
        Frames(1);
    }
    // Needs a loaded scene that has a PauseScreen; the pointer is not checked.
    static PauseScreen& Pause() { return *ActiveScene().FindObjectOfType<PauseScreen>(); }
    // Returns right after the click, so a handler that changes the buttons cannot disturb the
    // loop. FAIL leaves only this helper: the calling test goes on with the failure recorded.
    static void Press(const std::string& name) {
        for (Button* button : ActiveScene().FindObjectsOfType<Button>())
            if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) return button->onClick().Invoke();
        FAIL() << "no button " << name << " on screen";
    }
    // Gives the report lines of one kind in the order written. A line that is not valid JSON
    // throws, so the tests close the report before reading it.
    std::vector<nlohmann::json> ReportLines(const std::string& kind) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(prefs.dir() / "report.jsonl");
        for (std::string line; std::getline(in, line);)
            if (auto json = nlohmann::json::parse(line); json["kind"] == kind) lines.push_back(json);
        return lines;
    }
    // Straight-line distance between start and present position, not the length of the path.
    static float Walked(glm::vec3 from) { return glm::length(Player().transform().position() - from); }
};

TEST_F(DrawItPauseTest, EscapeInPlayStopsTheBoardAndSavesItThenResumeCarriesOn) {
    AddPicture({"RR", "RR"});
    Store("RED", 30);
    Launch();
    // Opened before the first Escape, so a pause wrongly reported during the overview would make a
    // third line below.
    ASSERT_TRUE(Report::Open(prefs.dir() / "report.jsonl"));
    PressEscape();
    EXPECT_FALSE(Pause().IsOpen()) << "the overview is not play";
    for (int i = 0; i < 400 && State() != DrawItGameState::Game; ++i) Frames(1);
    ASSERT_EQ(State(), DrawItGameState::Game);

    LogCapture log;
    PressEscape();
    ASSERT_TRUE(Pause().IsOpen());
    EXPECT_TRUE(Time::IsStoppedFor(TimeStopReason::Pause));
    EXPECT_EQ(log.Count("Pause Save"), 1);
    // The stick stays pushed through the pause and after it, so the pause alone accounts for
    // standing still and the resume alone for walking on.
    Joystick::SetSimulatedDirection(glm::vec2(1.0f, 0.0f));
    const glm::vec3 before = Player().transform().position();
    Seconds(2.0f);
    EXPECT_EQ(Walked(before), 0.0f) << "the character stands still while paused";

    Press("ResumeButton");
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_FALSE(Time::IsStopped());
    Seconds(0.5f);
    EXPECT_GT(Walked(before), 0.5f) << "and walks on after resuming";
    EXPECT_EQ(log.Count("Pause Save"), 1) << "resuming saves nothing";
    Report::Close();
    // Only the Escape pause and its resume are expected; the report is closed before the focus is
    // lost.
    const auto lines = ReportLines("pause");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["paused"], true);
    EXPECT_EQ(lines[1]["paused"], false);

    // This pause comes from the engine, not from a key, and must open the same screen and save a
    // second time.
    engine->NotifyApplicationPause(true);  // the window loses its focus
    EXPECT_TRUE(Pause().IsOpen());
    EXPECT_EQ(log.Count("Pause Save"), 2);
}

// Quit on the pause screen ends the game through the quit path: the board is written on the way
// out and the colour its tiles spent is in the store's file.
TEST_F(DrawItPauseTest, QuitOnThePauseScreenSavesTheBoardOnTheWayOut) {
    AddPicture({"RR"});
    Store("RED", 30);
    LaunchIntoPlay();
    StandIn(Area("RED"));
    Frames(2);
    // One of the two red tiles is paid, so the report must say 1 filled and the store must hold 30
    // - 1 = 29.
    Place(Tile(0, 0).transform().position());
    Frames(2);
    ASSERT_TRUE(Tile(0, 0).IsUnlocked());
    ASSERT_TRUE(Report::Open(prefs.dir() / "report.jsonl"));
    PressEscape();
    Press("QuitButton");
    EXPECT_TRUE(Application::quitRequested());
    // The button only raises the request. The test steps the frames itself, so it also has to send
    // the quit notice.
    engine->NotifyApplicationQuit();
    Report::Close();
    const auto boards = ReportLines("board");
    ASSERT_FALSE(boards.empty());
    // Earlier saves may have written board lines too; the last one must come from quitting.
    EXPECT_EQ(boards.back()["reason"], "quit");
    EXPECT_EQ(boards.back()["filled"], 1);
    const auto onDisk = FileDataHandler(prefs.dir() / "Game", "floor_heart.json").Load<DrawItDataPersistenceManager::Board>();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->TryGetValue("0_0") && onDisk->TryGetValue("0_0")->IsUnlocked);
    PlayerPrefs::Close();  // read back what the file holds, not the game's copy
    EXPECT_EQ(PlayerPrefs::GetInt("COLOR_QUANTITY_RED"), 29);
}

// The pause screen drawn over DrawIt play in a real window; the picture is kept in
// $MELTPAINT_SHOTS when it is set, for a person to look at.
TEST_F(DrawItPauseTest, ThePauseScreenDrawsOverTheBoard) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // Launch reads this flag when it installs the systems, so it must be set before then.
    inWindow = true;
    AddPicture({"RRBB", "RKKB", "WWRR"});
    Store("RED", 30);
    Store("BLUE", 30);
    LaunchIntoPlay();
    Seconds(1.0f);
    PressEscape();
    ASSERT_TRUE(Pause().IsOpen());
    const char* kept = std::getenv("MELTPAINT_SHOTS");
    // An empty variable counts as unset, and the picture then goes to the test's own folder.
    const std::filesystem::path file = (kept && *kept ? std::filesystem::path(kept) : prefs.dir()) / "drawit_pause.png";
    ASSERT_TRUE(render->Screenshot(file));
    const auto shot = Texture2D::Load(file);
    ASSERT_TRUE(shot);
    Button* resume = nullptr;
    for (Button* button : ActiveScene().FindObjectsOfType<Button>())
        if (button->gameObject().name() == "ResumeButton") resume = button;
    ASSERT_TRUE(resume);
    // Beside the label, on the button's own green.
    const auto corners = resume->GetComponent<RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are opposite ones. The point lies 6% along the width and halfway up: on a
    // button 200 wide starting at x = 100, x is 112.
    const glm::vec2 at = glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), glm::vec2(0.06f, 0.5f));
    // The screenshot may have more pixels than the screen has units; at twice the width, both
    // coordinates are doubled.
    const float scale = static_cast<float>(shot->width()) / static_cast<float>(Screen::width());
    const Color pixel = shot->GetPixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
    constexpr Color play = ScreenWidgets::Palette::play;
    // The tolerance of 0.12 is about 31 steps of 255 per channel.
    EXPECT_NEAR(pixel.r, play.r, 0.12f);
    EXPECT_NEAR(pixel.g, play.g, 0.12f);
    EXPECT_NEAR(pixel.b, play.b, 0.12f);
}

}  // namespace
