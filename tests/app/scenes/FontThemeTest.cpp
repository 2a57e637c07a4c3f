#include <gtest/gtest.h>

#include "app/scenes/FontTheme.h"
#include "drawit/DrawItPlayer.h"
#include "engine/render/Font.h"

namespace {

// The rounded face has no CJK: the DrawIt counter's "full" sign must come from the fallback face,
// as wide as the plain face draws it (which takes it from the same fallback), not as missing boxes.
TEST(FontThemeTest, TheDisplayFaceIsItsOwnYetDrawsCjkThroughTheFallback) {
    const Font& display = FontTheme::For(TextRole::Display);
    const Font& body = FontTheme::For(TextRole::Body);
    if (!display.valid() || !body.valid()) GTEST_SKIP() << "the Debian fonts are not installed";
    EXPECT_NE(display.MeasureText("LEVEL 12", 40.0f).x, body.MeasureText("LEVEL 12", 40.0f).x);
    EXPECT_FLOAT_EQ(display.MeasureText(DrawItPlayer::StackFullText, 40.0f).x,
                    body.MeasureText(DrawItPlayer::StackFullText, 40.0f).x);
}

}  // namespace
