#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextureAtlas.h"

namespace {

std::shared_ptr<Texture2D> Checker(int w, int h, Color a, Color b, FilterMode filter = FilterMode::Bilinear) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, (x + y) % 2 ? a : b);
    texture->filterMode = filter;
    texture->Apply();
    return texture;
}

// Reads what a draw of `source` at (u, v) shows once it draws from its page.
Color ThroughPage(const TextureAtlas::Placement& p, float u, float v) {
    return p.page->GetPixelBilinear(p.uv.x + u * p.uv.width, p.uv.y + v * p.uv.height);
}

TEST(TextureAtlasTest, SmallTexturesShareAPageAndReadTheSameThereEvenAtTheirEdges) {
    TextureAtlas atlas;
    auto red = Checker(5, 3, Color::red(), Color::white());
    auto blue = Checker(7, 4, Color::blue(), Color::black());
    blue->wrapMode = TextureWrapMode::Repeat;
    const TextureAtlas::Placement redPlace = *atlas.Find(red);
    const TextureAtlas::Placement bluePlace = *atlas.Find(blue);
    EXPECT_EQ(redPlace.page, bluePlace.page);
    EXPECT_EQ(atlas.pageCount(), 1u);
    // Texel centres, the corners (filtering reaches into the border) and points between texels.
    for (auto [u, v] : {std::pair{0.1f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.37f, 0.81f}, {1.0f, 0.02f}}) {
        EXPECT_EQ(ThroughPage(redPlace, u, v), red->GetPixelBilinear(u, v)) << u << "," << v;
        EXPECT_EQ(ThroughPage(bluePlace, u, v), blue->GetPixelBilinear(u, v)) << u << "," << v;
    }
}

TEST(TextureAtlasTest, PointAndBilinearTexturesKeepTheirOwnPagesButASingleTexelGoesAnywhere) {
    TextureAtlas atlas;
    auto smooth = Checker(4, 4, Color::red(), Color::white());
    auto pixelArt = Checker(4, 4, Color::red(), Color::white(), FilterMode::Point);
    auto dot = Checker(1, 1, Color::green(), Color::green(), FilterMode::Point);
    const auto smoothPage = atlas.Find(smooth)->page;
    EXPECT_NE(atlas.Find(pixelArt)->page, smoothPage);
    EXPECT_EQ(atlas.Find(pixelArt)->page->filterMode, FilterMode::Point);
    EXPECT_EQ(atlas.Find(dot)->page, smoothPage);

    // Packed first (the plain white of untextured sprites often is), a single texel opens a page
    // that smooth sprites then share, so that plain and textured sprites still draw together.
    TextureAtlas fresh;
    const auto dotPage = fresh.Find(dot)->page;
    EXPECT_EQ(fresh.Find(smooth)->page, dotPage);
}

TEST(TextureAtlasTest, LargeAlphaOrEverChangingTexturesDrawOnTheirOwn) {
    TextureAtlas atlas;
    EXPECT_EQ(atlas.Find(std::make_shared<Texture2D>(TextureAtlas::kMaxSide + 1, 8)), nullptr);
    EXPECT_EQ(atlas.Find(std::make_shared<Texture2D>(8, 8, TextureFormat::Alpha8)), nullptr);
    EXPECT_EQ(atlas.Find(nullptr), nullptr);

    auto canvas = Checker(2, 2, Color::red(), Color::red());
    ASSERT_NE(atlas.Find(canvas), nullptr);
    canvas->SetPixel(0, 0, Color::blue());
    canvas->Apply();
    const TextureAtlas::Placement* once = atlas.Find(canvas);
    ASSERT_NE(once, nullptr) << "an edit now and then is copied into the page";
    EXPECT_EQ(once->page->GetPixelBilinear(once->uv.x + 0.25f * once->uv.width, once->uv.y + 0.25f * once->uv.height),
              Color::blue());
    for (int i = 0; i < 3; ++i) {
        canvas->SetPixel(1, 1, i % 2 ? Color::green() : Color::white());
        canvas->Apply();
        atlas.Find(canvas);
    }
    EXPECT_EQ(atlas.Find(canvas), nullptr) << "a texture edited frame after frame would upload its page each time";

    auto grown = Checker(2, 2, Color::red(), Color::red());
    ASSERT_NE(atlas.Find(grown), nullptr);
    grown->Reinitialize(4, 4);
    grown->Apply();
    EXPECT_EQ(atlas.Find(grown), nullptr);
}

// Sprites of different textures at neighbouring sorting orders end up as batches drawn one after
// another from one page: one call, unless a batch that cannot join lies between them.
// Every scene load brings fresh copies of its sprites: the pages must take back the space of the
// copies that died, and what lives on must still read right from wherever it lands.
TEST(TextureAtlasTest, ReloadingScenesOverAndOverKeepsThePagesFromGrowing) {
    TextureAtlas atlas;
    auto kept = Checker(9, 5, Color::green(), Color::white());
    // A canvas edited every frame goes off to draw on its own, and stays so when the pages
    // start afresh.
    auto canvas = Checker(64, 64, Color::blue(), Color::white());
    for (int edit = 0; edit < 4; ++edit, canvas->Apply()) atlas.Find(canvas);
    ASSERT_FALSE(atlas.Find(canvas));
    size_t mostPages = 0;
    for (int scene = 0; scene < 40; ++scene) {
        std::vector<std::shared_ptr<Texture2D>> sprites;
        for (int i = 0; i < 12; ++i) sprites.push_back(Checker(250, 250, Color::red(), Color(0, 0, scene / 40.0f, 1)));
        for (int frame = 0; frame < 400; ++frame) {
            atlas.BeginFrame();
            for (const auto& sprite : sprites) ASSERT_TRUE(atlas.Find(sprite));
            ASSERT_TRUE(atlas.Find(kept));
            ASSERT_FALSE(atlas.Find(canvas)) << "scene " << scene << ", frame " << frame;
        }
        mostPages = std::max(mostPages, atlas.pageCount());
    }
    // One scene's sprites fill a page; 40 scenes' copies would fill 8.
    EXPECT_LE(mostPages, 2u);
    const TextureAtlas::Placement place = *atlas.Find(kept);
    for (auto [u, v] : {std::pair{0.1f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.37f, 0.81f}})
        EXPECT_EQ(ThroughPage(place, u, v), kept->GetPixelBilinear(u, v)) << u << "," << v;
}

TEST(TextureAtlasTest, NeighbouringOrdersOfAtlasedSpritesShareACallUnlessSomethingLiesBetween) {
    TextureAtlas atlas;
    auto a = Checker(4, 4, Color::red(), Color::white());
    auto b = Checker(8, 2, Color::blue(), Color::white());
    auto big = std::make_shared<Texture2D>(TextureAtlas::kMaxSide * 2, 4);
    for (bool between : {false, true}) {
        RenderQueue queue;
        queue.Begin({});
        queue.Add({.texture = a.get(), .sortingOrder = 1}, a, {}).SetUv({0, 0, 1, 1});
        if (between) queue.Add({.texture = big.get(), .sortingOrder = 2}, big, {}).SetUv({0, 0, 1, 1});
        queue.Add({.texture = b.get(), .sortingOrder = 3}, b, {}).SetUv({0, 0, 1, 1});
        queue.UseAtlas(atlas);
        const std::vector<const Batch*> sorted = queue.Sorted();
        ASSERT_EQ(sorted.size(), between ? 3u : 2u);
        EXPECT_EQ(SharesDrawCall(*sorted[0], *sorted[1]), !between);
        // The instance now reads the part of the page holding its texture.
        const TextureAtlas::Placement& place = *atlas.Find(b);
        const InstanceData& moved = sorted.back()->instances[0];
        EXPECT_NEAR(moved.uv[0] / 65535.0f, place.uv.x, 1e-4f);
        EXPECT_NEAR(moved.uv[3] / 65535.0f, place.uv.yMax(), 1e-4f);
    }
}

}  // namespace
