#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Texture2D.h"
#include "game/play/CellCanvas.h"

namespace {

Color32 Bytes(uint32_t word) {
    uint8_t b[4];
    std::memcpy(b, &word, sizeof word);
    return {b[0], b[1], b[2], b[3]};
}

// A painted texel is exactly what the colour rounds to as Color32, so the drawn picture, the
// tests that read it and the cell's reported colour agree: rounding edges and out-of-range
// channels (an overkilled hard cell glows past 1) included.
TEST(CellCanvasTest, PaintedTexelsRoundAsColour32Does) {
    const Color cases[] = {{0.0f, 1.0f, 0.5f, 1.0f},
                           {0.5f / 255.0f, 1.5f / 255.0f, 254.5f / 255.0f, 0.49999f / 255.0f},
                           {-0.2f, 1.7f, -0.0f, 0.99999f},
                           {0.1234f, 0.5678f, 0.9012f, 0.3456f}};
    for (const Color& c : cases) EXPECT_EQ(Bytes(CellCanvas::Pack(c)), Color32(c)) << c;
    const Color from(0.9f, 0.2f, 0.1f, 1.0f), to(0.1f, 0.6f, 0.8f, 1.0f);
    for (float t : {-1.0f, 0.0f, 0.25f, 0.731f, 1.0f, 3.0f}) {
        const Color expected = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
        EXPECT_EQ(Bytes(CellCanvas::PackBlend(from, to, t)), Color32(expected)) << t;
    }
}

TEST(CellCanvasTest, CopiedPixelsKeepTheirBytesAndTransparentOnesAreCleared) {
    CellCanvas canvas;
    canvas.Create(2, 1, nullptr);
    const uint8_t rgba[] = {10, 20, 30, 255, 40, 50, 60, 0};
    canvas.CopyPixels(rgba);
    EXPECT_EQ(Color32(canvas.texture()->GetPixel(0, 0)), Color32(10, 20, 30, 255));
    EXPECT_EQ(Color32(canvas.texture()->GetPixel(1, 0)), Color32(0, 0, 0, 0)) << "a melted-looking gap, not a hidden colour";
    canvas.PaintBlend(1, 0, Color::black(), Color::white(), 0.5f);
    EXPECT_EQ(Color32(canvas.texture()->GetPixel(1, 0)), Color32(Color(0.5f, 0.5f, 0.5f, 1.0f)));
}

}  // namespace
