/*
 * Checks the search for the largest canvas sorting order, which starts from a component in the
 * scene and never answers below zero. The fixture builds a scene with one canvas per given order
 * and returns a plain component to ask with. Canvases kept across scene loads have to count as
 * well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "kit/core/UIExtensions.h"
#include "tests/engine/core/EngineFixture.h"

using namespace TremoGameKit::Extensions;

namespace {

class UIExtensionsTest : public EngineTest {
protected:
    // Added in the constructor so that the UI system is in place before a test creates its first
    // canvas.
    UIExtensionsTest() { engine.AddSystem<UiSystem>(); }
    Component* SceneWithCanvases(const std::vector<int>& orders) {
        Component* asker = nullptr;
        LoadScene([&](Scene&) {
            for (int order : orders) GameObject::Create("canvas")->AddComponent<Canvas>()->SetSortingOrder(order);
            asker = GameObject::Create("asker")->AddComponent<Component>();
        });
        return asker;
    }
};

TEST_F(UIExtensionsTest, LargestSortingOrderNeverBelowZero) {
    struct Case {
        std::vector<int> orders;
        int expected;
    };
    // Zero is the floor: no canvases give 0, and so do -5 and -2. Having 12 both last and first
    // shows that creation order does not matter.
    const Case cases[] = {{{}, 0}, {{-5, -2}, 0}, {{3, 12}, 12}, {{12, 3, -1}, 12}};
    for (const Case& c : cases) {
        Component* asker = SceneWithCanvases(c.orders);
        EXPECT_EQ(UIExtensions::GetLargerSortOrderInScene(*asker), c.expected);
    }
}

TEST_F(UIExtensionsTest, CanvasesThatSurviveLoadsCount) {
    Component* asker = SceneWithCanvases({2});
    Canvas* persistent = GameObject::Create("popup layer")->AddComponent<Canvas>();
    persistent->SetSortingOrder(40);
    // Moves the canvas out of the asker's scene. Its 40 must still win over the 2 there, so a
    // search limited to that scene would fail.
    DontDestroyOnLoad(persistent);
    EXPECT_EQ(UIExtensions::GetLargerSortOrderInScene(*asker), 40);
}

}  // namespace
