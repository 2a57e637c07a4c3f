#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class RendererTest : public RenderTest {};

// Drops that show and hide all game long must not grow the renderer list of a headless run.
TEST_F(RendererTest, ShowingAndHidingForeverKeepsTheHeadlessListBounded) {
    RenderSystem::Install(engine, true);
    std::vector<GameObject*> drops;
    LoadScene([&](Scene&) {
        for (int i = 0; i < 20; ++i) {
            drops.push_back(GameObject::Create("Drop"));
            drops.back()->AddComponent<SpriteRenderer>();
        }
    });
    Frames(1);
    for (int round = 0; round < 500; ++round) {
        for (GameObject* drop : drops) drop->SetActive(round % 2 == 1);
        Frames(1);
    }
    size_t live = 0;
    for (Renderer* renderer : Renderer::registered()) live += renderer != nullptr;
    EXPECT_EQ(live, drops.size());
    EXPECT_LE(Renderer::registered().size(), 2 * drops.size() + 1);
}

}  // namespace
