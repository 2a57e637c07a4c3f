/*
 * Checks when the offline popup appears, stays and goes as the forced connection state, the auto
 * close flag and ad suppression change. The tests force Reachability, call Start to load a scene
 * holding the kit, step frames so the kit can react, and then look at popUp(). The base fixture
 * forces the connection on, so a test that begins offline has to force it off before Start.
 */
#include "ServicesFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "kit/services/OfflineController.h"
#include "kit/services/OfflineKit.h"
#include "kit/services/OfflinePopUp.h"

namespace {

using namespace TremoGameKit::Offline;

// A bare popup: a canvas with its controller and a retry button.
GameObject* BuildPopup() {
    GameObject* root = GameObject::Create("OfflinePopup");
    root->AddComponent<RectTransform>();
    // The tests read the popup's sorting order from this Canvas on the root.
    root->AddComponent<Canvas>();
    GameObject* retry = GameObject::Create("Retry", &root->transform());
    retry->AddComponent<RectTransform>();
    root->AddComponent<OfflineController>();
    root->AddComponent<OfflinePopUp>(retry->AddComponent<Button>());
    return root;
}

class OfflineKitTest : public ServicesTest {
protected:
    OfflineKitTest() { engine.AddSystem<UiSystem>(); }
    // The scene builder uses locals by reference, which works because Build loads the scene before
    // it returns. The suppression callback reads the field anew on each call, so a test can flip
    // adsSuppressed while the kit is running.
    OfflineKit* Start(bool autoClose, Template<GameObject> popup = Template<GameObject>(&BuildPopup)) {
        OfflineKit* made = nullptr;
        Build([&](Scene&) {
            GameObject* canvas = GameObject::Create("Screen");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>()->SetSortingOrder(40);
            made = GameObject::Create("OfflineKit")
                       ->AddComponent<OfflineKit>(std::move(popup), autoClose, [this] { return adsSuppressed; });
        });
        return made;
    }
    // Dereferences popUp() unchecked, so call it only while a popup is showing.
    Button* Retry(OfflineKit& kit) { return kit.popUp()->GetComponentInChildren<Button>(); }

    bool adsSuppressed = false;
};

TEST_F(OfflineKitTest, StartingOfflineShowsThePopupInTheFirstFrameAboveEveryCanvas_OnlineNone) {
    Reachability::Force(false);
    OfflineKit* kit = Start(false);
    Frames(1);
    ASSERT_NE(kit->popUp(), nullptr);
    EXPECT_FALSE(kit->IsConnected());
    Frames(1);
    EXPECT_EQ(kit->popUp()->GetComponent<Canvas>()->sortingOrder(), 41);
    // It outlives a scene load and rises above the new scene's screens.
    Build([](Scene&) {
        GameObject* canvas = GameObject::Create("Higher");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->SetSortingOrder(70);
    });
    Frames(1);
    ASSERT_NE(kit->popUp(), nullptr);
    EXPECT_EQ(kit->popUp()->GetComponent<Canvas>()->sortingOrder(), 71);

    Reachability::Force(true);
    OfflineKit* online = nullptr;
    // The first kit has already outlived one scene load, so it is destroyed by hand before a
    // second kit is started.
    Object::DestroyImmediate(&kit->gameObject());
    online = Start(false);
    Frames(3);
    EXPECT_EQ(online->popUp(), nullptr);
    EXPECT_TRUE(online->IsConnected());
}

TEST_F(OfflineKitTest, LosingTheConnectionShowsOnePopup_RetryClosesItOnlyOnceOnlineAgain) {
    OfflineKit* kit = Start(false);
    Frames(2);
    EXPECT_EQ(kit->popUp(), nullptr);
    Reachability::Force(false);
    Frames(1);
    GameObject* popUp = kit->popUp();
    ASSERT_NE(popUp, nullptr);
    Frames(10);
    EXPECT_EQ(kit->popUp(), popUp);  // stays, and no second one
    EXPECT_EQ(FindObjectsOfType<OfflinePopUp>().size(), 1u);
    // A click while still offline must leave the popup up. Comparing the pointer also rules out a
    // close followed by a new popup.
    Retry(*kit)->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(kit->popUp(), popUp);
    Reachability::Force(true);
    Frames(3);
    EXPECT_EQ(kit->popUp(), popUp);  // no auto close: waits for the button
    Retry(*kit)->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(kit->popUp(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<OfflinePopUp>().empty());
}

TEST_F(OfflineKitTest, WithAutoCloseThePopupGoesInTheFirstFrameOnline) {
    Reachability::Force(false);
    OfflineKit* kit = Start(true);
    Frames(3);
    ASSERT_NE(kit->popUp(), nullptr);
    Reachability::Force(true);
    // One frame is the whole allowance here, whereas without auto close the popup is still there
    // after three frames online.
    Frames(1);
    EXPECT_EQ(kit->popUp(), nullptr);
}

TEST_F(OfflineKitTest, WithAdsSuppressedNoPopupShows_AndOneShowingCloses) {
    adsSuppressed = true;
    Reachability::Force(false);
    OfflineKit* kit = Start(false);
    Frames(5);
    EXPECT_EQ(kit->popUp(), nullptr);

    adsSuppressed = false;
    // A frame online first makes the next change a fresh loss of connection, this time with
    // suppression off.
    Reachability::Force(true);
    Frames(1);
    Reachability::Force(false);
    Frames(2);
    ASSERT_NE(kit->popUp(), nullptr);
    adsSuppressed = true;  // bought while the popup was up
    Frames(2);
    EXPECT_EQ(kit->popUp(), nullptr);
}

TEST_F(OfflineKitTest, AMissingTemplateIsLoggedAndNothingShows) {
    // The capture has to exist before Start, or a message logged while the scene loads would be
    // missed.
    LogCapture log;
    Reachability::Force(false);
    OfflineKit* kit = Start(false, Template<GameObject>());
    Frames(3);
    EXPECT_TRUE(log.Contains("OfflineKit - Missing offline popup template!"));
    EXPECT_EQ(kit->popUp(), nullptr);
}

}  // namespace
