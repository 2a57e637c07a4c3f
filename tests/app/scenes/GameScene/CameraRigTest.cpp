/*
 * Checks that the camera keeps the picture inside its part of the screen, and play objects out of
 * the menu title, for each arm length. The helpers bring world objects and menu boxes into one
 * space, viewport fractions, so that they compare as plain rectangles. The test walks through the
 * first menu, play with the stick pushed four ways and the menu after a failed level, then drops
 * the engine and starts over with the next length.
 */
#include <gtest/gtest.h>

#include "app/scenes/GameScene/CameraRig.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/CacheManager.h"
#include "game/play/BombGenerator.h"
#include "game/play/CameraController.h"
#include "game/play/IKJoint.h"
#include "game/play/IKManager.h"
#include "game/play/PlayerTarget.h"
#include "game/play/MainTargetGenerator.h"
#include "game/settings/GameSettings.h"
#include "game/settings/PerkData.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

// The shipped camera rig over a picture that fills its box, for every arm length the shop sells.
class CameraRigTest : public GameSceneTest {
protected:
    // This runs before a test calls Launch, so the first menu opens with the camera on the
    // picture.
    CameraRigTest() { CameraController::SetStartWithFocusOnTarget(true); }
    ~CameraRigTest() override { Joystick::SetSimulatedDirection(std::nullopt); }

    // Where the picture's corners are on screen, as viewport fractions.
    Rect PictureOnScreen() const {
        const auto* picture = SceneManager::GetActiveScene().FindObjectOfType<MainTargetGenerator>();
        const float w = picture->CellSize() * picture->GridWidth(), h = picture->CellSize() * picture->GridHeight();
        const glm::vec3 low = picture->transform().TransformPoint({0.0f, 0.0f, 0.0f});
        // The grid starts at the object's local origin, so its far corner is cell size times cell
        // count: 20 cells of 0.5 end at 10.
        const glm::vec3 high = picture->transform().TransformPoint({w, h, 0.0f});
        const glm::vec3 a = Camera::main()->WorldToViewportPoint(low), b = Camera::main()->WorldToViewportPoint(high);
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    // The box holds left, bottom, right and top in pixels, not a width and height. On a 540x960
    // screen (54, 96, 486, 864) becomes a rectangle at (0.1, 0.1) of size 0.8 by 0.8.
    static Rect Viewport(glm::vec4 box) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        return Rect(box.x / w, box.y / h, (box.z - box.x) / w, (box.w - box.y) / h);
    }
    // The menu title's letters on screen, as viewport fractions, and whether something opaque
    // of the menu lies under all of them (the world then cannot show through).
    static std::pair<Rect, bool> TitleOnScreen() {
        GameObject* menu = nullptr;
        for (const auto& object : SceneManager::GetActiveScene().objects())
            if (object->IsAlive() && object->activeInHierarchy() && object->name() == "Menu") menu = object.get();
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return {};
        }
        bool covered = false;
        for (Transform* child : menu->transform().children()) {
            auto box = [](const GameObject& o) {
                const auto c = o.GetComponent<RectTransform>()->GetWorldCorners();
                return glm::vec4(c[0].x, c[0].y, c[2].x, c[2].y);
            };
            if (child->gameObject().name() == "Title") {
                const Text& title = *child->gameObject().GetComponent<Text>();
                const glm::vec4 rect = box(child->gameObject());
                // Pixels for one layout unit: a title rectangle 400 units wide that covers 200
                // pixels gives 0.5.
                const float toPixels = (rect.z - rect.x) / title.rectTransform().rect().width;
                // The preferred size belongs to the nominal font size, so it is scaled by the size
                // really drawn, then to pixels, then halved to reach out from the middle. The
                // letters are taken to sit in the centre of the title's rectangle.
                const glm::vec2 half = title.preferredSize() * (title.drawnFontSize() / title.fontSize()) * toPixels * 0.5f;
                const glm::vec2 middle((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
                const glm::vec4 letters(middle - half, middle + half);
                for (Transform* under : menu->transform().children()) {
                    // Siblings before the title are drawn beneath it. Those from the title on
                    // cannot hide the world behind its letters, so the search stops here.
                    if (under == child) break;
                    const auto* graphic = under->gameObject().GetComponent<Graphic>();
                    const glm::vec4 b = box(under->gameObject());
                    // One graphic has to hold the whole box of letters by itself; two that cover
                    // half each do not count. An alpha of 0.9 or more passes as opaque.
                    covered = covered || (graphic && under->gameObject().activeSelf() && graphic->color().a >= 0.9f &&
                                          b.x <= letters.x && b.y <= letters.y && b.z >= letters.z && b.w >= letters.w);
                }
                return {Viewport(letters), covered};
            }
        }
        ADD_FAILURE() << "no menu title";
        return {};
    }
    // Play objects drawn through the title's letters.
    static std::vector<std::string> ThroughTheTitle() {
        const auto [letters, covered] = TitleOnScreen();
        // With an opaque panel behind the letters, an overlap in the world cannot be seen and is
        // not reported.
        return covered ? std::vector<std::string>{} : PlayObjectsOver(letters);
    }
    // The arm, weapon and flame, and the picture with its bombs, wherever they overlap `area`.
    static std::vector<std::string> PlayObjectsOver(const Rect& area) {
        // Walks up the parents, so a renderer deep inside the arm or the picture counts as well as
        // one on the marked object itself.
        auto ofPlay = [](const GameObject& object) {
            for (const Transform* t = &object.transform(); t; t = t->parent())
                if (t->gameObject().GetComponent<IKManager>() || t->gameObject().GetComponent<MainTargetGenerator>() ||
                    t->gameObject().GetComponent<BombGenerator>())
                    return true;
            return false;
        };
        std::vector<std::string> over;
        const Camera* camera = Camera::main();
        for (Renderer* renderer : Renderer::registered()) {
            if (!renderer || !renderer->isActiveAndEnabled() || !ofPlay(renderer->gameObject())) continue;
            const Bounds b = renderer->bounds();
            // Only two opposite corners of the bounds are projected, and either may land further
            // left or lower. Taking the smaller value and the absolute difference keeps the size
            // positive: 0.7 and 0.4 give a start of 0.4 and a width of 0.3.
            const glm::vec3 lo = camera->WorldToViewportPoint(b.min()), hi = camera->WorldToViewportPoint(b.max());
            const Rect box(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
            if (box.Overlaps(area)) over.push_back(renderer->gameObject().name());
        }
        return over;
    }
    static void ExpectWithin(const Rect& inner, const Rect& outer, const std::string& when) {
        // A hundredth of the viewport, which is 5.4 pixels across a 540 pixel wide screen.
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
    // Level 0 is the arm without any upgrade, so a perk with 5 levels gives 6 rounds.
    for (int level = 0; level <= levels; ++level) {
        SCOPED_TRACE(testing::Message() << "arm length level " << level);
        // The setting is static and each round needs it in place before Launch, whatever the round
        // before left in it.
        CameraController::SetStartWithFocusOnTarget(true);
        CacheManager::ResetPerkLevel(PerkType::Length);
        if (level > 0) CacheManager::IncreasePerkLevel(PerkType::Length, level);
        Launch();
        Seconds(1.0f);
        ExpectWithin(PictureOnScreen(), CameraRigFraming::MenuArea, "first menu");
        EXPECT_EQ(ThroughTheTitle(), std::vector<std::string>{}) << "first menu's title";

        Game()->StartLevel();
        Seconds(1.0f);  // the blend from the menu's framing
        // Up to 100 frames for each direction. If the level ends early, the inner loop stops at
        // once for the directions that remain.
        for (glm::vec2 stick : {glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, -1)}) {
            Joystick::SetSimulatedDirection(stick);
            for (int frame = 0; frame < 100 && Game()->GameState() == GameState::Game; ++frame) {
                Frames(1);
                ExpectWithin(PictureOnScreen(), CameraRigFraming::PlayArea, "play");
                // Stops at the first bad frame, which would otherwise be followed by hundreds of
                // the same failure.
                if (HasFailure()) return;
            }
        }
        // The stick is let go before the retry, so the menu is framed without steering input.
        Joystick::SetSimulatedDirection(std::nullopt);

        // After a failure the menu frames the weapon, and the picture still sits above the shop.
        Game()->LevelFailed();
        Game()->ReloadSceneNow();
        WaitForMenu();
        Seconds(1.0f);
        ExpectWithin(PictureOnScreen(), CameraRigFraming::MenuArea, "menu after a retry");
        EXPECT_EQ(ThroughTheTitle(), std::vector<std::string>{}) << "title after a retry";
        // Ends this round's engine, so the next arm length launches afresh with its own perk
        // level.
        engine.reset();
    }
}

}  // namespace

