/*
 * Checks two pieces of device UI in small scenes: a backdrop gradient painted into a tiny texture,
 * and the rule that one event system is left after a scene load. Both tests build their scene in a
 * LoadScene() callback and run a frame before looking, so that the components have had their turn.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/device/SingleEventSystem.h"
#include "game/device/VerticalBackgroundGradient.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class DeviceUiTest : public EngineTest {
protected:
    DeviceUiTest() { engine.AddSystem<UiSystem>(); }
};

// Compares channel by channel with a tolerance, which leaves room for rounding when a texture
// stores the colour.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
    EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

TEST_F(DeviceUiTest, TheGradientIsATwoPixelTextureBottomThenTopThatTheImageStretches) {
    const Color top{0.9f, 0.5f, 0.1f, 1.0f}, bottom{0.1f, 0.2f, 0.4f, 1.0f};
    RawImage* image = nullptr;
    VerticalBackgroundGradient* gradient = nullptr;
    LoadScene([&](Scene&) {
        GameObject* object = GameObject::Create("Backdrop");
        object->AddComponent<RectTransform>();
        image = object->AddComponent<RawImage>();
        gradient = object->AddComponent<VerticalBackgroundGradient>(top, bottom);
    });
    Frames(1);
    const auto texture = image->texture();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), 1);
    ASSERT_EQ(texture->height(), 2);
    ExpectColor(texture->GetPixel(0, 0), bottom);
    ExpectColor(texture->GetPixel(0, 1), top);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    // Halfway up, the sample lies between the two pixel centres and mixes them equally: red (0.1 +
    // 0.9) / 2 = 0.5, green (0.2 + 0.5) / 2 = 0.35, blue (0.4 + 0.1) / 2 = 0.25.
    ExpectColor(texture->GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.35f, 0.25f, 1.0f));
    gradient->SetColor(bottom, top);  // repainted in place
    // The same texture object must remain, so the pointer fetched before SetColor() shows the new
    // colours.
    EXPECT_EQ(image->texture(), texture);
    ExpectColor(texture->GetPixel(0, 1), bottom);
}

TEST_F(DeviceUiTest, AfterASceneLoadOnlyThePersistentEventSystemRemains) {
    LoadScene([](Scene&) {
        SingleEventSystem::Init();
        DontDestroyOnLoad(&GameObject::Create("EventSystem")->AddComponent<EventSystem>()->gameObject());
    });
    // The second scene brings its own event system, so two exist for a moment; the scene name
    // below proves which one stayed.
    LoadScene([](Scene&) { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); });
    Frames(1);
    const auto eventSystems = FindObjectsOfType<EventSystem>();
    ASSERT_EQ(eventSystems.size(), 1u);
    EXPECT_EQ(eventSystems[0]->gameObject().scene()->name(), "DontDestroyOnLoad");
    // A scene without one of its own keeps the persistent one too.
    LoadScene([](Scene&) {});
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
}

}  // namespace
