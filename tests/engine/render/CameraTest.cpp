#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A 1000 × 500 screen (aspect 2) and one camera per case.
class CameraTest : public RenderTest {
protected:
    CameraTest() { Screen::SetSize(1000, 500); }
    ~CameraTest() override { Screen::SetSize(540, 960); }

    Camera* MakeCamera(glm::vec3 position, glm::vec3 eulerDegrees = {0, 0, 0}) {
        Camera* camera = nullptr;
        LoadScene([&](Scene&) {
            auto* object = GameObject::Create("Camera");
            object->transform().SetPosition(position);
            object->transform().SetEulerAngles(eulerDegrees);
            camera = object->AddComponent<Camera>();
        });
        return camera;
    }
};

TEST_F(CameraTest, ProjectionsAgreeWithHandComputedPoints) {
    struct Case {
        const char* name;
        bool orthographic;
        float size;  // orthographic size or vertical field of view
        glm::vec3 cameraAt, eulerDegrees, world, viewport;
    };
    // Orthographic size 5 shows 10 × 5 half-extents on this screen; a 90° field of view shows a
    // half-height equal to the depth (and twice that across).
    const Case cases[] = {
        {"ortho centre", true, 5, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 10}},
        {"ortho corner", true, 5, {0, 0, -10}, {0, 0, 0}, {5, 2.5f, 0}, {0.75f, 0.75f, 10}},
        {"ortho ignores depth", true, 5, {0, 0, -10}, {0, 0, 0}, {-10, -5, 30}, {0, 0, 40}},
        {"ortho looking along +x", true, 5, {0, 0, 0}, {0, 90, 0}, {10, 0, -5}, {0.75f, 0.5f, 10}},
        {"perspective at depth 10", false, 90, {0, 0, -10}, {0, 0, 0}, {10, 5, 0}, {0.75f, 0.75f, 10}},
        {"perspective at depth 20", false, 90, {0, 0, -10}, {0, 0, 0}, {10, 5, 10}, {0.625f, 0.625f, 20}},
        {"perspective from above", false, 90, {0, 10, 0}, {90, 0, 0}, {0, 0, 5}, {0.5f, 0.75f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.cameraAt, c.eulerDegrees);
        camera->orthographic = c.orthographic;
        if (c.orthographic) camera->orthographicSize = c.size;
        else camera->fieldOfView = c.size;
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        const glm::vec3 screen(c.viewport.x * 1000, c.viewport.y * 500, c.viewport.z);
        ExpectNear(camera->WorldToScreenPoint(c.world), screen);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
    }
}

TEST_F(CameraTest, ViewportRectMapsScreenPointsIntoItsPartOfTheScreen) {
    Camera* camera = MakeCamera({0, 0, -10});
    camera->orthographic = true;
    camera->rect = Rect(0.5f, 0, 0.5f, 1);  // the right half: 500 × 500, aspect 1
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    ExpectNear(camera->WorldToViewportPoint({2.5f, 2.5f, 0}), {0.75f, 0.75f, 10});
    ExpectNear(camera->WorldToScreenPoint({2.5f, 2.5f, 0}), {875, 375, 10});
    ExpectNear(camera->ScreenToWorldPoint({875, 375, 10}), {2.5f, 2.5f, 0});
}

// A camera drawing into a texture sees the texture, not the screen, and is nobody's main camera;
// a texture that cannot be drawn into is refused, loudly, and the camera stays on the screen.
TEST_F(CameraTest, ACameraWithATargetTextureLooksAtItAndIsNeverTheMainCamera) {
    Camera* screen = nullptr;
    Camera* field = nullptr;
    std::vector<std::string> warnings;
    const int listener = Debug::AddListener([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    LoadScene([&](Scene&) {
        screen = GameObject::Create("Screen camera")->AddComponent<Camera>();
        auto* object = GameObject::Create("Field camera");
        field = object->AddComponent<Camera>();
        field->depth = -5;  // before the screen's: a main camera chosen by order alone would be this one
        field->SetTargetTexture(std::make_shared<Texture2D>(64, 32));
        EXPECT_EQ(field->targetTexture(), nullptr) << "an ordinary texture has nothing to draw into";
        field->SetTargetTexture(std::make_shared<Texture2D>(64, 32, TextureFormat::RenderTarget));
    });
    Debug::RemoveListener(listener);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not a render target"), std::string::npos) << warnings[0];
    EXPECT_EQ(Camera::main(), screen);
    EXPECT_FLOAT_EQ(field->pixelRect().width, 64.0f);
    EXPECT_FLOAT_EQ(field->pixelRect().height, 32.0f);
    EXPECT_FLOAT_EQ(field->aspect(), 2.0f);
    EXPECT_FLOAT_EQ(screen->pixelRect().width, 1000.0f);
}

}  // namespace
