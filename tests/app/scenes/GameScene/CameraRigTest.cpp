#include <gtest/gtest.h>

#include "app/scenes/GameScene/CameraRig.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "game/flow/CacheManager.h"
#include "game/play/CameraController.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/GameSettings.h"
#include "game/settings/PerkData.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

// The shipped camera rig over a picture that fills its box, for every arm length the shop sells.
class CameraRigTest : public GameSceneTest {
protected:
    CameraRigTest() { CameraController::SetStartWithFocusOnTarget(true); }
    ~CameraRigTest() override { Joystick::SetSimulatedDirection(std::nullopt); }

    // Where the picture's corners are on screen, as viewport fractions.
    Rect PictureOnScreen() const {
        const auto* picture = SceneManager::GetActiveScene().FindObjectOfType<MainTargetGenerator>();
        const float w = picture->CellSize() * picture->GridWidth(), h = picture->CellSize() * picture->GridHeight();
        const glm::vec3 low = picture->transform().TransformPoint({0.0f, 0.0f, 0.0f});
        const glm::vec3 high = picture->transform().TransformPoint({w, h, 0.0f});
        const glm::vec3 a = Camera::main()->WorldToViewportPoint(low), b = Camera::main()->WorldToViewportPoint(high);
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    static void ExpectWithin(const Rect& inner, const Rect& outer, const std::string& when) {
        constexpr float slack = 0.01f;
        EXPECT_GE(inner.xMin(), outer.xMin() - slack) << when;
        EXPECT_LE(inner.xMax(), outer.xMax() + slack) << when;
        EXPECT_GE(inner.yMin(), outer.yMin() - slack) << when;
        EXPECT_LE(inner.yMax(), outer.yMax() + slack) << when;
    }
};

TEST_F(CameraRigTest, EveryArmLengthKeepsThePictureOnItsPartOfTheScreenInEveryState) {
    const int levels = SettingsAssets::Load<GameSettings>("GameSettings")->GetPerkData(PerkType::Length)->GetMaxLevel();
    ASSERT_GT(levels, 0);
    for (int level = 0; level <= levels; ++level) {
        SCOPED_TRACE(testing::Message() << "arm length level " << level);
        CameraController::SetStartWithFocusOnTarget(true);
        CacheManager::ResetPerkLevel(PerkType::Length);
        if (level > 0) CacheManager::IncreasePerkLevel(PerkType::Length, level);
        Launch();
        Seconds(1.0f);
        ExpectWithin(PictureOnScreen(), CameraRigFraming::MenuArea, "first menu");

        Game()->StartLevel();
        Seconds(1.0f);  // the blend from the menu's framing
        for (glm::vec2 stick : {glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, -1)}) {
            Joystick::SetSimulatedDirection(stick);
            for (int frame = 0; frame < 100 && Game()->GameState() == GameState::Game; ++frame) {
                Frames(1);
                ExpectWithin(PictureOnScreen(), CameraRigFraming::PlayArea, "play");
                if (HasFailure()) return;
            }
        }
        Joystick::SetSimulatedDirection(std::nullopt);

        // After a failure the menu frames the weapon, and the picture still sits above the shop.
        Game()->LevelFailed();
        Game()->ReloadSceneNow();
        WaitForMenu();
        Seconds(1.0f);
        ExpectWithin(PictureOnScreen(), CameraRigFraming::MenuArea, "menu after a retry");
        engine.reset();
    }
}

}  // namespace
