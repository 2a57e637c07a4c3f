/*
 * Checks that render instances reused between frames equal those built anew. Gather may hand a
 * queue what a renderer kept earlier, while Fresh calls Collect directly on an empty queue;
 * Flatten puts both results in a comparable order and ExpectSame compares them. The first test
 * changes one thing at a time to catch stale instances. The second counts Collect calls, because a
 * Gather that collected every time would pass the first test without reusing anything.
 */
#include <algorithm>
#include <cstring>
#include <tuple>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

// A queue's batches flattened: what the backend would be handed, in a fixed order (batches that
// tie in drawing order may come in either).
struct Drawn {
    BatchKey key;
    // Compared by address only. It does not keep the texture alive, so it should not be
    // dereferenced once the queue is gone.
    const Texture2D* texture = nullptr;
    std::vector<InstanceData> instances;
    double depthSum = 0.0;
};

// Copies the instances out, since Fresh's queue is destroyed when it returns. Batches equal in all
// five sorted values have no fixed order, as std::sort is not stable. Ordering textures by address
// is enough because both lists come from the same process.
std::vector<Drawn> Flatten(const RenderQueue& queue) {
    std::vector<Drawn> drawn;
    for (const Batch* batch : queue.Sorted()) drawn.push_back({batch->key, batch->texture.get(), batch->instances, batch->depthSum});
    std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return std::tie(a.key.sortingLayer, a.key.sortingOrder, a.key.program, a.key.mesh, a.texture) <
               std::tie(b.key.sortingLayer, b.key.sortingOrder, b.key.program, b.key.mesh, b.texture);
    });
    return drawn;
}

void ExpectSame(const std::vector<Drawn>& gathered, const std::vector<Drawn>& fresh, const std::string& what) {
    // Stops before the loop indexes past the shorter list. It returns only from this helper, so
    // the calling test goes on to its next change.
    ASSERT_EQ(gathered.size(), fresh.size()) << what;
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(gathered[i].key, fresh[i].key) << what;
        EXPECT_EQ(gathered[i].texture, fresh[i].texture) << what;
        EXPECT_NEAR(gathered[i].depthSum, fresh[i].depthSum, 1e-9) << what;
        ASSERT_EQ(gathered[i].instances.size(), fresh[i].instances.size()) << what;
        // A bytewise comparison is stricter than comparing floats: 0.0 and -0.0 differ, and any
        // padding would count too. Only depthSum above gets a tolerance, since floating-point sums
        // can vary with the order of addition.
        for (size_t k = 0; k < fresh[i].instances.size(); ++k)
            EXPECT_EQ(std::memcmp(&gathered[i].instances[k], &fresh[i].instances[k], sizeof(InstanceData)), 0)
                << what << ": instance " << k << " of batch " << i;
    }
}

// Keeps its instances whenever asked; counts how often it is collected afresh.
class CountingRenderer final : public Renderer {
public:
    // Direct calls from Fresh count as well as those made through Gather.
    int collected = 0;
    bool twoBatches = false;

    Bounds bounds() const override { return Bounds(transform().position(), glm::vec3(0.0f)); }
    void Collect(RenderQueue& queue) override {
        ++collected;
        // The tests set no material at first, so sharedMaterial() has to supply one for this
        // dereference.
        const Material& mat = *sharedMaterial();
        const glm::mat4 m = queue.WorldMatrix(transform());
        queue.Add(KeyFor(mat, nullptr, MeshKind::Quad), nullptr, glm::vec3(m[3])).SetModel(m);
        // The different mesh gives a different key, so this renderer's two instances land in
        // separate batches.
        if (twoBatches) queue.Add(KeyFor(mat, nullptr, MeshKind::Cube), nullptr, glm::vec3(m[3])).SetModel(m);
    }

protected:
    // Claims that nothing specific to this class has changed, so a new Collect can only come from
    // what the base class notices, such as a move, a material change or a new sorting order.
    Look CompareLook() override { return Look::Same; }
};

class KeptInstancesTest : public RenderTest {
protected:
    void Gather(RenderQueue& queue, const std::vector<Renderer*>& renderers) {
        // Restarts the queue, which the tests reuse from frame to frame; otherwise the last
        // frame's instances would still be in it and the comparison with Fresh would fail.
        queue.Begin(view);
        for (Renderer* renderer : renderers) renderer->Gather(queue);
    }
    std::vector<Drawn> Fresh(const std::vector<Renderer*>& renderers) {
        RenderQueue queue;
        queue.Begin(view);
        for (Renderer* renderer : renderers) renderer->Collect(queue);
        return Flatten(queue);
    }

    // Shared by Gather and Fresh, so that depth sums from both are comparable.
    CameraView view{{0.0f, 0.0f, -10.0f}};
};

// Every change a game makes to what it shows reaches the drawn instances, though a still
// renderer's are reused frame after frame.
TEST_F(KeptInstancesTest, WhatIsGatheredIsWhatAFreshCollectGivesAfterEveryKindOfChange) {
    GameObject* board = nullptr;
    SpriteRenderer* sprite = nullptr;
    MeshRenderer* cube = nullptr;
    TextMesh* text = nullptr;
    auto texture = std::make_shared<Texture2D>(8, 8);
    auto otherTexture = std::make_shared<Texture2D>(4, 4);
    auto shared = Material::Create(ShaderKind::Unlit);
    LoadScene([&](Scene&) {
        // The tile and the cube hang under the board and the number under the tile, so turning the
        // board must reach all three renderers and moving the tile must reach the text, though
        // their own local transforms stay as they were.
        board = GameObject::Create("Board");
        sprite = GameObject::Create("Tile", &board->transform())->AddComponent<SpriteRenderer>();
        // 8 texels at 8 per unit make a sprite one unit wide. The later swap to 4 texels at 4 per
        // unit keeps that size, so the texture is what changes.
        sprite->SetSprite(Sprite::Create(texture, 8.0f));
        sprite->SetSharedMaterial(shared);
        cube = GameObject::Create("Voxel", &board->transform())->AddComponent<MeshRenderer>();
        cube->transform().SetLocalPosition({1, 0, 0});
        text = GameObject::Create("Number", &sprite->transform())->AddComponent<TextMesh>();
        text->text = "12";
    });
    const std::vector<Renderer*> renderers = {sprite, cube, text};
    RenderQueue queue;
    Gather(queue, renderers);
    ExpectSame(Flatten(queue), Fresh(renderers), "first frame");

    // Changes pile up, so their order matters: the shared material is recoloured before the tile
    // swaps it for another, and otherTexture is resized only once the sprite shows it. A new entry
    // starts from the state all earlier ones left.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"tile moved", [&] { sprite->transform().SetLocalPosition({0, 2, 0}); }},
        {"board turned", [&] { board->transform().SetLocalEulerAngles({0, 0, 30}); }},
        {"board scaled", [&] { board->transform().SetLocalScale({2, 1, 1}); }},
        {"shared material recoloured", [&] { shared->SetColor(Color(1, 0, 0, 1)); }},
        {"own material recoloured", [&] { cube->material().SetColor(Color(0, 1, 0, 1)); }},
        {"material factor", [&] { cube->material().SetFloat("_Factor", 0.5f); }},
        {"material swapped", [&] { sprite->SetSharedMaterial(Material::Create(ShaderKind::HeatBlend)); }},
        {"sprite tint", [&] { sprite->color = Color(0.5f, 0.5f, 1, 1); }},
        {"sprite flipped", [&] { sprite->flipX = true; }},
        {"sprite swapped", [&] { sprite->SetSprite(Sprite::Create(otherTexture, 4.0f)); }},
        {"texture resized", [&] { otherTexture->Reinitialize(2, 8); }},
        {"sliced size", [&] { sprite->drawMode = SpriteDrawMode::Sliced, sprite->SetSize({3, 1}); }},
        {"sorting order", [&] { cube->sortingOrder = 4; }},
        {"sorting layer", [&] { text->SetSortingLayerID(7); }},
        {"mesh kind", [&] { cube->mesh = MeshKind::Quad; }},
        {"text changed", [&] { text->text = "78"; }},
        {"text emptied", [&] { text->text.clear(); }},
        {"text back", [&] { text->text = "345"; }},
        {"text colour and outline", [&] { text->color = Color(0, 0, 0, 1), text->outlineColor = Color(1, 1, 1, 1), text->outlineWidth = 0.1f; }},
        {"text anchor and size", [&] { text->anchor = TextAnchor::UpperLeft, text->fontSize = 2.0f; }},
        {"reparented", [&] { cube->transform().SetParent(&sprite->transform()); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Gather(queue, renderers);
        // Gathering comes before the fresh collect, so a direct Collect cannot have refreshed the
        // renderer and hidden a missed change.
        ExpectSame(Flatten(queue), Fresh(renderers), what);
        Gather(queue, renderers);  // and the frame after, from what was kept
        ExpectSame(Flatten(queue), Fresh(renderers), what + ", a frame later");
    }
}

TEST_F(KeptInstancesTest, AStillRendererIsCollectedOnceAndAgainOnlyAfterAChange) {
    CountingRenderer* still = nullptr;
    CountingRenderer* split = nullptr;
    LoadScene([&](Scene&) {
        still = GameObject::Create("Still")->AddComponent<CountingRenderer>();
        split = GameObject::Create("Split")->AddComponent<CountingRenderer>();
        split->twoBatches = true;
    });
    const std::vector<Renderer*> renderers = {still, split};
    RenderQueue first, second;  // two cameras
    for (int frame = 0; frame < 5; ++frame) {
        Gather(first, renderers);
        Gather(second, renderers);
    }
    EXPECT_EQ(still->collected, 1);
    // Five frames with two queues make 10 gathers: the split renderer collects in each, the still
    // one only in the first, so both queues share what was kept.
    EXPECT_EQ(split->collected, 10) << "instances spread over batches are not kept";

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"moved", [&] { still->transform().Translate({1, 0, 0}); }},
        {"material changed", [&] { still->material().SetColor(Color(1, 0, 0, 1)); }},
        {"sorting order", [&] { still->sortingOrder = 3; }},
    };
    for (const auto& [what, change] : changes) {
        // Read anew for each change, because the Fresh call at the end of the previous round also
        // raised the count.
        const int before = still->collected;
        change();
        for (int frame = 0; frame < 3; ++frame) {
            Gather(first, renderers);
            Gather(second, renderers);
        }
        // Six gathers follow the change, 3 frames by 2 queues, and only the first may collect.
        // This check must stay ahead of Fresh, which would add one more.
        EXPECT_EQ(still->collected, before + 1) << what;
        ExpectSame(Flatten(second), Fresh(renderers), what + ", second camera");
    }
}

}  // namespace
