/*
 * Clicks are tested from end to end: a world point is turned into a screen position by the
 * button's camera, a simulated pointer goes down and up there, and a counter hooked to onClick
 * tells whether the click fired. Build has to run first, because OnScreen needs the camera it
 * creates.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/SpriteButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/input/InputFixture.h"

namespace {

// A one-unit sprite button seen by an orthographic camera that draws only its layer, under a
// second camera that draws everything else over the same screen.
class SpriteButtonTest : public InputTest {
protected:
    static constexpr int kLayer = 8;

    void Build() {
        LoadScene([this](Scene&) {
            camera = MakeCamera("Flat", 1.0f, 1u << kLayer);
            // Moved 40 units aside, so that a hit test made through this camera by mistake would
            // look near x = 42 and miss the button at x = 2.
            MakeCamera("Other", 0.0f, ~(1u << kLayer))->transform().SetPosition({40, 0, -10});
            GameObject* object = GameObject::Create("Button");
            object->SetLayer(kLayer);
            object->transform().SetPosition({2, 1, 0});
            object->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture2D::whiteTexture(), 1.0f));
            object->AddComponent<SpriteButton>()->onClick().Add([this] { ++clicks; });
        });
        Frames(1);
    }
    static Camera* MakeCamera(const char* name, float depth, uint32_t mask) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->orthographic = true;
        camera->depth = depth;
        camera->cullingMask = mask;
        return camera;
    }
    glm::vec2 OnScreen(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Press and Release each run a frame, so the button sees the two edges in separate frames.
    void Press(glm::vec2 at) {
        Input::SimulatePointer(at, true);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        Input::SimulatePointer(at, false);
        Frames(1);
    }

    Camera* camera = nullptr;
    int clicks = 0;
};

TEST_F(SpriteButtonTest, APressAndReleaseOnTheSpriteClickOnceAndOnlyThere) {
    Build();
    const glm::vec2 centre = OnScreen({2, 1, 0});
    // The sprite is one unit wide around (2, 1) and so ends at x = 2.5 and y = 1.5. The point
    // (2.45, 1.45) is just inside that corner, and x = 2.6 is just beside it.
    const glm::vec2 edge = OnScreen({2.45f, 1.45f, 0});
    const glm::vec2 outside = OnScreen({2.6f, 1, 0});
    struct Case {
        glm::vec2 down, up;
        int clicks;
        const char* what;
    };
    const Case cases[] = {
        {centre, centre, 1, "on it"},
        {edge, centre, 1, "near its corner"},
        {outside, centre, 0, "pressed beside it"},
        {centre, outside, 0, "dragged off before letting go"},
    };
    for (const Case& c : cases) {
        // The same button serves all the cases, so the count starts again for each.
        clicks = 0;
        Press(c.down);
        Release(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

}  // namespace
