#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/rig/ParallaxLayer.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// Layers placed for a view centred on (0, 2) at half-height 10, seen after the camera has moved
// to (4, 6) and zoomed out to 15.
using ParallaxLayerTest = EngineTest;

TEST_F(ParallaxLayerTest, ALayerTrailsTheCameraByItsDepthAndADepthOfOneStaysPutOnScreen) {
    struct Case {
        float depth;
        glm::vec2 placed, expected;
        float scale;
    };
    const std::vector<Case> cases{
        {0.0f, {1, -3}, {1, -3}, 1.0f},            // the world's own
        {1.0f, {1, -3}, {4 + 1.5f, 6 - 7.5f}, 1.5f},  // the same place on screen: offsets grow with the view
        {0.5f, {0, 2}, {2, 4}, 1.25f},             // at the view's centre: half the travel
    };
    std::vector<Transform*> layers;
    Camera* camera = nullptr;
    LoadScene([&](Scene&) {
        auto* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({0, 2, -20});
        camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        for (const Case& c : cases) {
            GameObject* layer = GameObject::Create("Layer");
            layer->transform().SetPosition({c.placed, 5.0f});
            layer->AddComponent<ParallaxLayer>(glm::vec2(0, 2), 10.0f, c.depth);
            layers.push_back(&layer->transform());
        }
    });
    Frames(1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(glm::vec2(layers[i]->position()), cases[i].placed) << i;

    camera->transform().SetPosition({4, 6, -20});
    camera->orthographicSize = 15.0f;
    Frames(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(layers[i]->position().x, cases[i].expected.x, 1e-4f) << "depth " << cases[i].depth;
        EXPECT_NEAR(layers[i]->position().y, cases[i].expected.y, 1e-4f) << "depth " << cases[i].depth;
        EXPECT_FLOAT_EQ(layers[i]->position().z, 5.0f);
        EXPECT_FLOAT_EQ(layers[i]->localScale().x, cases[i].scale) << "depth " << cases[i].depth;
    }
}

}  // namespace
