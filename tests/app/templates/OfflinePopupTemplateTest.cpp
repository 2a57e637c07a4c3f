/*
 * Boots the game with reachability forced off and follows the offline popup: one exists after the
 * first frame, it sorts above the other root canvases once the menu is up, and it is gone two
 * frames after reachability returns. The second test launches through the fixture and expects no
 * popup at all.
 */
#include "app/GameSystems.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "kit/services/OfflineKit.h"
#include "kit/services/OfflinePopUp.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using TremoGameKit::Offline::OfflinePopUp;

class OfflinePopupTest : public GameSceneTest {
protected:
    // Reachability is process-wide, so a test that forced it off would leave later tests offline
    // without this.
    ~OfflinePopupTest() override { Reachability::Force(true); }
};

// The program's own boot: started offline, the popup is there from the first frame and stays
// above the melting scene's screens once they load.
TEST_F(OfflinePopupTest, StartingOfflineShowsThePopupAboveEveryScreen_OnlineNone) {
    // Must come before the boot, because the popup is expected after a single frame.
    Reachability::Force(false);
    engine = std::make_unique<Engine>(EngineConfig{.fixedFrameTime = kFrame});
    InstallGameSystems(*engine, {});
    RegisterScenes(engine->scenes(), "GameScene");
    engine->scenes().LoadNow(0);
    Frames(1);
    ASSERT_EQ(FindObjectsOfType<OfflinePopUp>().size(), 1u);
    WaitForMenu();
    const auto popups = FindObjectsOfType<OfflinePopUp>();
    ASSERT_EQ(popups.size(), 1u);
    const Canvas* popup = popups[0]->GetComponent<Canvas>();
    // Nested canvases are skipped, and the popup's own canvas is too, since it cannot sort above
    // itself.
    for (const Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas != popup && canvas->isRootCanvas()) {
            EXPECT_GT(popup->sortingOrder(), canvas->sortingOrder()) << canvas->gameObject().name();
        }
    ASSERT_NE(popups[0]->GetComponentInChildren<Button>(), nullptr);

    Reachability::Force(true);  // the kit closes it by itself once online
    Frames(2);
    EXPECT_TRUE(FindObjectsOfType<OfflinePopUp>().empty());
}

TEST_F(OfflinePopupTest, StartingOnlineShowsNone) {
    Launch();
    EXPECT_TRUE(FindObjectsOfType<OfflinePopUp>().empty());
}

}  // namespace
