/*
 * Sets up scenes for the play tests around a picture the test makes itself, and gives them short
 * ways to reach the scene's main objects and steer. LaunchWithPicture joins the steps in the order
 * they need: the PNG is saved, a level record naming it is provided, and then the game launches
 * and loads it. The finders search the active scene anew at each call, so they still work after a
 * reload, but a pointer kept from before one does not.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/play/FluidParticle.h"
#include "engine/input/Joystick.h"
#include "game/play/CameraController.h"
#include "game/play/HardTargetGenerator.h"
#include "game/play/MainTargetGenerator.h"
#include "game/play/Player.h"
#include "game/play/PlayerTarget.h"
#include "game/play/Weapon.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/game/play/CellSupport.h"

// The real melting scene with pictures drawn by the test. A picture is written as a PNG into the
// test's assets and becomes the only level; the joystick is driven as the autoplay bot drives it.
class PlaySceneTest : public GameSceneTest {
protected:
    using PixelFn = std::function<Color(int x, int y)>;

    // The camera flag and the simulated stick are static and outlive a test, so both are set here
    // to the same start for each one.
    PlaySceneTest() {
        CameraController::SetStartWithFocusOnTarget(true);
        Joystick::SetSimulatedDirection(std::nullopt);
    }
    ~PlaySceneTest() override { Joystick::SetSimulatedDirection(std::nullopt); }

    static Color Opaque(int, int) { return {0.2f, 0.6f, 0.8f, 1.0f}; }

    // Writes textures/test/<name>.png.
    static void SavePicture(const std::string& name, int width, int height, const PixelFn& pixel = Opaque) {
        Texture2D texture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture.SetPixel(x, y, pixel(x, y));
        texture.SaveToPng(Application::assetsPath() / "textures" / "test" / (name + ".png"));
    }
    // The only level: `fields` of a level record, its textures named "test/<picture>".
    static void UseLevel(const nlohmann::json& fields) {
        SettingsAssets::Provide("levels/Test_Play", fields);
        // With a single entry in the list, the test's record is the level that gets played.
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Test_Play"}}});
    }
    void LaunchWithPicture(int width, int height, const PixelFn& pixel = Opaque) {
        SavePicture("picture", width, height, pixel);
        UseLevel({{"Texture", "test/picture"}});
        Launch();
    }

    Scene& ActiveScene() const { return SceneManager::GetActiveScene(); }
    MainTargetGenerator* Main() const { return ActiveScene().FindObjectOfType<MainTargetGenerator>(); }
    HardTargetGenerator* Hard() const { return ActiveScene().FindObjectOfType<HardTargetGenerator>(); }
    ::Player* ThePlayer() const { return Game()->Player(); }
    ::PlayerTarget* Aim() const { return Game()->PlayerTarget(); }
    Weapon* TheWeapon() const { return ThePlayer()->Weapon(); }

    // Counts the living cells one by one and compares the sum with the generator's own counter. A
    // mismatch fails the test but the count is still returned.
    int LiveTargets(const TargetGenerator& generator) const {
        int live = 0;
        ForEachCell(generator, [&](int x, int y) { live += generator.IsAlive(x, y); });
        EXPECT_EQ(live, generator.TargetsAlive());
        return live;
    }

    void Hold(glm::vec2 direction) { Joystick::SetSimulatedDirection(direction); }
    // An empty direction ends the simulation; it is not the same as holding the stick at zero.
    void Release() { Joystick::SetSimulatedDirection(std::nullopt); }
};
