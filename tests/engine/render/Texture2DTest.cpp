#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace {

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

class Texture2DTest : public ::testing::Test {
protected:
    Texture2DTest() { Debug::SetConsoleEnabled(false); }
    ~Texture2DTest() override {
        Debug::SetConsoleEnabled(true);
        std::filesystem::remove_all(dir);
    }

    // A 2 × 2 file as image files store it, top row first: red green over blue white.
    std::filesystem::path WriteSquare() {
        const Color32 topFirst[4] = {Red, Green, Blue, White};
        const auto path = dir / "square.png";
        EXPECT_NE(stbi_write_png(path.c_str(), 2, 2, 4, topFirst, 8), 0);
        return path;
    }

    std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("meltpaint-texture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(d);
        return d;
    }();
};

TEST_F(Texture2DTest, PngPixelsReadWithTheOriginAtTheBottomLeft) {
    auto texture = Texture2D::Load(WriteSquare());
    ASSERT_FALSE(texture->isMissing());
    ASSERT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(Color32(texture->GetPixel(0, 0)), Blue);
    EXPECT_EQ(Color32(texture->GetPixel(1, 0)), White);
    EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Red);
    EXPECT_EQ(Color32(texture->GetPixel(1, 1)), Green);
    EXPECT_EQ(texture->GetPixels32(), (std::vector<Color32>{Blue, White, Red, Green}));
}

TEST_F(Texture2DTest, WrittenPixelsSurviveASaveAndALoad) {
    auto texture = Texture2D::Load(WriteSquare());
    texture->SetPixel(1, 0, Red);
    texture->SetPixel(5, 5, Red);  // outside: ignored
    texture->Apply();
    const auto path = dir / "saved.png";
    ASSERT_TRUE(texture->SaveToPng(path));
    auto again = Texture2D::Load(path);
    EXPECT_EQ(again->GetPixels32(), (std::vector<Color32>{Blue, Red, Red, Green}));
}

// Each new pixel samples the old picture at its centre, edges clamped.
TEST_F(Texture2DTest, ResizeResamplesBilinearlyOrByNearestPixel) {
    auto texture = Texture2D::Load(WriteSquare());
    texture->Resize(4, 4);
    ASSERT_EQ(texture->width(), 4);
    EXPECT_EQ(Color32(texture->GetPixel(0, 0)), Blue);
    EXPECT_EQ(Color32(texture->GetPixel(3, 3)), Green);
    const Color32 quarter = texture->GetPixel(1, 0);  // three quarters blue, a quarter white
    EXPECT_NEAR(quarter.r, 64, 1);
    EXPECT_NEAR(quarter.g, 64, 1);
    EXPECT_EQ(quarter.b, 255);
    const Color32 middle = texture->GetPixel(1, 1);  // 9/16 blue, 3/16 white, 3/16 red, 1/16 green
    EXPECT_NEAR(middle.r, 96, 1);
    EXPECT_NEAR(middle.g, 64, 1);
    EXPECT_NEAR(middle.b, 191, 1);

    auto blocky = Texture2D::Load(WriteSquare());
    blocky->filterMode = FilterMode::Point;
    auto copy = blocky->ResampledCopy(4, 2);
    EXPECT_EQ(copy->GetPixels32(), (std::vector<Color32>{Blue, Blue, White, White, Red, Red, Green, Green}));
    EXPECT_EQ(blocky->width(), 2);  // the copy leaves the source alone
}

// An uploader that holds an older version learns the one block that covers every change since,
// or the whole texture when its copy is older than the blocks go back.
TEST_F(Texture2DTest, ChangedBlocksJoinUntilAnUploadAndAWholeChangeResetsThem) {
    using Block = Texture2D::Block;
    Texture2D texture(8, 8);
    const Block whole{0, 0, 8, 8};
    EXPECT_EQ(texture.ChangedSince(0), whole) << "never uploaded";
    texture.ForgetChanges();
    const uint32_t uploaded = texture.contentVersion();
    EXPECT_TRUE(texture.ChangedSince(uploaded).empty());
    texture.Apply(1, 1, 2, 2);
    EXPECT_EQ(texture.ChangedSince(uploaded), (Block{1, 1, 2, 2}));
    const uint32_t between = texture.contentVersion();
    texture.Apply(5, 0, 1, 1);
    EXPECT_EQ(texture.ChangedSince(uploaded), (Block{1, 0, 5, 3})) << "joined";
    EXPECT_EQ(texture.ChangedSince(between), (Block{1, 0, 5, 3})) << "a newer copy gets at least what changed";
    EXPECT_EQ(texture.ChangedSince(uploaded - 1), whole) << "older than the blocks";
    EXPECT_TRUE(texture.ChangedSince(texture.contentVersion()).empty());

    texture.ForgetChanges();
    const uint32_t again = texture.contentVersion();
    texture.Apply(-2, 6, 5, 5);
    EXPECT_EQ(texture.ChangedSince(again), (Block{0, 6, 3, 2})) << "clipped to the texture";
    texture.Apply(20, 20, 3, 3);
    EXPECT_EQ(texture.ChangedSince(again), (Block{0, 6, 3, 2})) << "outside: nothing more";
    texture.Apply();
    EXPECT_EQ(texture.ChangedSince(again), whole) << "a whole change";
    texture.ForgetChanges();
    const uint32_t beforeResize = texture.contentVersion();
    texture.Apply(0, 0, 1, 1);
    texture.Reinitialize(4, 2);
    EXPECT_EQ(texture.ChangedSince(beforeResize), (Block{0, 0, 4, 2})) << "a new size is a whole change";
}

// The glyph atlas is a large texture that grows with every new character: a glyph drawn for the
// first time sends its own block again, not the whole atlas.
TEST_F(Texture2DTest, ANewGlyphMarksOnlyItsBlockOfTheGlyphAtlas) {
    const Font& font = Font::Default();
    if (!font.valid()) GTEST_SKIP() << "DejaVu Sans is not installed";
    Texture2D& atlas = *Font::atlas();
    atlas.ForgetChanges();  // as an upload does
    const uint32_t uploaded = atlas.contentVersion();
    TextSettings settings;
    settings.fontSize = 40.0f;
    const TextLayout layout = font.Layout("\u00a7", settings);  // a character no other test here draws
    ASSERT_EQ(layout.glyphs.size(), 1u);
    const Rect uv = layout.glyphs[0].uv;
    const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
    const Texture2D::Block glyph{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                                 static_cast<int>(std::lround(uv.width * w)), static_cast<int>(std::lround(uv.height * h))};
    ASSERT_FALSE(glyph.empty());
    EXPECT_EQ(atlas.ChangedSince(uploaded), glyph);
    EXPECT_LT(glyph.width * glyph.height * 100, atlas.width() * atlas.height()) << "a block, not the atlas";
    float inked = 0.0f;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) inked = std::max(inked, atlas.GetPixel(x, y).a);
    EXPECT_GT(inked, 0.5f) << "the glyph is in its block";

    const uint32_t placed = atlas.contentVersion();
    font.Layout("\u00a7", settings);
    EXPECT_TRUE(atlas.ChangedSince(placed).empty()) << "a glyph already there sends nothing";
}

// A render target's pixels live on the graphics side: here it reads as clear and refuses writes,
// and saving it fails with a line rather than writing garbage.
TEST_F(Texture2DTest, ARenderTargetHasNoPixelsToReadWriteOrSave) {
    Texture2D target(8, 4, TextureFormat::RenderTarget);
    EXPECT_TRUE(target.isRenderTarget());
    EXPECT_TRUE(target.data().empty());
    target.SetPixel(1, 1, Color::red());
    target.SetPixels32(std::vector<Color32>(32, Red));
    EXPECT_EQ(Color32(target.GetPixel(1, 1)), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32(target.GetPixelBilinear(0.5f, 0.5f)), Color32(0, 0, 0, 0));
    EXPECT_FALSE(target.SaveToPng(dir / "target.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "target.png"));
}

TEST_F(Texture2DTest, MissingOrBrokenFilesBecomeTheMissingTextureWithTheirPath) {
    const auto broken = dir / "broken.png";
    std::ofstream(broken) << "not a png";
    for (const auto& path : {dir / "absent.png", broken}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        auto texture = Texture2D::Load(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isMissing());
        EXPECT_TRUE(log.ContainsSubstring(path.string()));
    }
}

}  // namespace
