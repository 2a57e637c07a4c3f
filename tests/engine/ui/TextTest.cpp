/*
 * Checks that best fit picks a font size that fits the label's rectangle and is the largest to do
 * so, by laying the same text out again through the font.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class TextTest : public UiTest {};

TEST_F(TextTest, BestFitShrinksUntilTheTextFitsItsRectangle) {
    Text* label = nullptr;
    LoadScene([&](Scene&) {
        RectTransform* rect = MakeRect("Label", MakeCanvas("Canvas")->transform(), {0, 0, 300, 60});
        label = rect->gameObject().AddComponent<Text>();
    });
    // Glyph measurements need a real font, so without one the test is skipped, not failed.
    if (!Font::Default().valid()) GTEST_SKIP() << "DejaVu Sans is not installed";
    label->SetText("Meltpaint 熔化 画画 melting paint");
    label->SetFontSize(120);
    EXPECT_EQ(label->drawnFontSize(), 120.0f) << "without best fit the size stays";
    label->SetBestFit(true, 8);
    const float fitted = label->drawnFontSize();
    EXPECT_LT(fitted, 120.0f);
    EXPECT_GE(fitted, 8.0f);
    TextSettings settings;
    settings.fontSize = fitted;
    settings.wrap = true;
    // Matches the label's own 300 × 60 rectangle; the half pixel allowed below absorbs rounding.
    settings.rect = Rect(0, 0, 300, 60);
    const glm::vec2 size = label->font().Layout(label->text(), settings).size;
    EXPECT_LE(size.x, 300.5f);
    EXPECT_LE(size.y, 60.5f);
    // One size up must overflow in width or height, which rules out a fit that is merely small
    // enough.
    settings.fontSize = fitted + 1;
    const glm::vec2 bigger = label->font().Layout(label->text(), settings).size;
    EXPECT_TRUE(bigger.x > 300.5f || bigger.y > 60.5f) << "the largest size that fits is taken";
}

}  // namespace
