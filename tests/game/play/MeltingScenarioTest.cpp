/*
 * Plays whole stretches of the melting scene and checks what ties its parts together: flame,
 * picture, progress, camera, victory effect and fuel report. Each test launches with a picture of
 * known size, drives the game through StartLevel, LevelFailed or LevelCompleted, and then reads
 * the scene. Retry carries a test over into the next menu, where the camera's choice depends on
 * how the last attempt ended.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/Report.h"
#include "game/play/Gun.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace {

class MeltingScenarioTest : public PlaySceneTest {
protected:
    // Takes the first Animator found in the scene as the camera rig; without one it returns 0.
    // Compare the result with Hash of a state's name.
    int CameraState() const {
        const auto* rig = ActiveScene().FindObjectOfType<Animator>();
        return rig ? rig->GetCurrentStateInfo().shortNameHash : 0;
    }
    static int Hash(const char* state) { return Animator::StringToHash(state); }
    // Another attempt: the reload happens at the end of the frame that asked.
    void Retry() {
        Game()->RetryLevel();
        Frames(1);
        WaitForMenu();
    }
};

// The 40 by 30 picture has 1200 cells, so the melted count is 1200 less those still alive.
TEST_F(MeltingScenarioTest, TheFlameHeatsAndMeltsPixelsAndEveryMeltAdvancesTheProgress) {
    LaunchWithPicture(40, 30);
    std::vector<int> progress;
    auto observer = Game()->GetProgressSubject().Subscribe([&](int value) { progress.push_back(value); });
    // Nothing burns in the menu, though the flame rests on the picture.
    Seconds(1.0f);
    EXPECT_EQ(LiveTargets(*Main()), 1200);

    Game()->StartLevel();
    Hold({0.0f, 1.0f});
    int heated = 0;
    // Stops at the first frame in which a living cell has both lost hit points and changed colour,
    // or after 150 frames. Dead cells are skipped, since they say nothing about heating.
    for (int frame = 0; frame < 150 && heated == 0; ++frame) {
        Frames(1);
        ForEachCell(*Main(), [&](int x, int y) {
            if (Main()->IsAlive(x, y))
                heated += Main()->CurrentHp(x, y) < 100.0f && Main()->CurrentColor(x, y) != Main()->OriginalColor(x, y);
        });
    }
    EXPECT_GT(heated, 0) << "no pixel lost hit points and changed colour";
    Seconds(4.0f);
    const int melted = 1200 - LiveTargets(*Main());
    EXPECT_GT(melted, 20);
    EXPECT_EQ(Game()->DetachedResources(), melted);
    ASSERT_FALSE(progress.empty());
    // Several cells may melt in one frame, yet each must publish its own value: steps of exactly
    // one rule out merged or repeated notices.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_EQ(progress[i], progress[i - 1] + 1);
    EXPECT_EQ(progress.back(), melted);
    observer->Dispose();
}

TEST_F(MeltingScenarioTest, TheCameraFramesThePictureFirstFollowsDuringPlayAndShowsTheWeaponAfterAFailure) {
    LaunchWithPicture(8, 8);
    EXPECT_EQ(CameraState(), Hash("FocusOnTarget"));
    Game()->StartLevel();
    Frames(1);
    EXPECT_EQ(CameraState(), Hash("Follow"));
    Game()->LevelFailed();
    Retry();
    EXPECT_EQ(CameraState(), Hash("FocusOnWeapon"));
}

TEST_F(MeltingScenarioTest, AfterACompletedLevelTheNextMenuFramesThePictureOnce) {
    LaunchWithPicture(8, 8);
    Game()->StartLevel();
    // Completing the level makes one menu frame the picture. The second Retry follows no
    // completion, so the camera shows the weapon again.
    Game()->LevelCompleted();
    Retry();
    EXPECT_EQ(CameraState(), Hash("FocusOnTarget"));
    Retry();
    EXPECT_EQ(CameraState(), Hash("FocusOnWeapon"));
}

TEST_F(MeltingScenarioTest, TheVictoryEffectAppearsAtItsSpawnPointAndStays) {
    LaunchWithPicture(8, 8);
    Game()->StartLevel();
    Game()->LevelCompleted();
    GameObject* effect = nullptr;
    for (const auto& object : ActiveScene().objects())
        if (object->IsAlive() && object->name() == "VictoryEffect") effect = object.get();
    ASSERT_TRUE(effect);
    const Transform* spawnPoint = nullptr;
    for (const auto& object : ActiveScene().objects())
        if (object->name() == "VictoryEffectSpawnPoint") spawnPoint = &object->transform();
    ASSERT_TRUE(spawnPoint);
    EXPECT_LT(glm::distance(effect->transform().position(), spawnPoint->position()), 1e-4f);
    Seconds(5.0f);
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(MeltingScenarioTest, EachFuelUnitBurntIsReported) {
    const std::filesystem::path report = prefs.dir() / "report.jsonl";
    ASSERT_TRUE(Report::Open(report));
    Patch("GameSettings", {{"PlayerFuelIntervalBetweenConsumption", 0.5f}});
    LaunchWithPicture(8, 8);
    const int full = ThePlayer()->CurrentFuel();
    Game()->StartLevel();
    // Units burn at 0.5 s and 1.0 s and the next is due at 1.5 s, so 1.1 s gives exactly two
    // reports, with 0.1 s to spare for frame rounding.
    Seconds(1.1f);
    Report::Close();
    std::ifstream in(report);
    std::vector<int> reported;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["kind"] == "fuel") reported.push_back(event["current"]);
    }
    EXPECT_EQ(reported, (std::vector<int>{full - 1, full - 2}));
}

}  // namespace
