/*
 * Checks how the game fits windows of unusual shapes, first the letterbox arithmetic alone and
 * then the real screens laid out in the resulting area. The second part launches the game, resizes
 * the screen and taps from one screen to the next. At each stop it gathers the visible labels,
 * works out where their letters are drawn and reports those cut by an edge. Each window gets a
 * fresh engine, while the coin balance is set once for all of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/flow/CacheManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

TEST(LetterboxTest, EveryWindowShowsTheGameAtItsPortraitShapeInTheMiddle) {
    struct Case {
        glm::ivec2 window;
        glm::ivec4 area;
    };
    // The area is x, y, width and height at 9:16. A 960x540 window is too wide: 540 * 9 / 16 =
    // 303.75 rounds to 304, and (960 - 304) / 2 = 328 is left on each side. A 400x960 one is too
    // tall: 400 * 16 / 9 gives 711, and half of the remaining 249 is cut down to 124. The 1x1
    // window must still give an area of one pixel.
    for (const Case& c : {Case{{540, 960}, {0, 0, 540, 960}}, Case{{960, 540}, {328, 0, 304, 540}},
                          Case{{1920, 1080}, {656, 0, 608, 1080}}, Case{{720, 405}, {246, 0, 228, 405}},
                          Case{{400, 960}, {0, 124, 400, 711}}, Case{{720, 1600}, {0, 160, 720, 1280}},
                          Case{{1, 1}, {0, 0, 1, 1}}}) {
        EXPECT_EQ(Screen::Letterbox(c.window), c.area) << c.window.x << "x" << c.window.y;
    }
}

// The real screens, laid out for the game's area of windows of several shapes.
class WindowShapeTest : public ScreensTest {
protected:
    // The screen size is static, so the usual one is put back for the tests that follow.
    ~WindowShapeTest() override { Screen::SetSize(540, 960); }

    // The old engine must be gone before the next launch. The screen takes its new size only
    // afterwards, so the running game has to lay itself out again, as it does when a player
    // resizes the window.
    void LaunchIn(glm::ivec2 window) {
        engine.reset();
        Launch();
        const glm::ivec4 area = Screen::Letterbox(window);
        Screen::SetSize(area.z, area.w);
        Seconds(0.6f);  // laid out again, tabs and counters settled
    }

    // Each label that shows and whose letters are cut by the screen's edge (or its scroll view's),
    // with where they are drawn. One wholly outside is put away, as a closed side tab's label is.
    struct Labels {
        int shown = 0;
        std::string cut;
    };
    static Labels LabelsOnScreen() {
        Labels labels;
        std::ostringstream out;
        const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        for (const auto& object : SceneManager::GetActiveScene().objects()) {
            if (!object->IsAlive() || !object->activeInHierarchy()) continue;
            auto* text = object->GetComponent<Text>();
            if (!text || !text->enabled() || text->text().empty() || !Visible(*text)) continue;
            Rect drawn = DrawnLetters(*text);
            if (drawn.width <= 0.0f) continue;
            // Inside a scroll view the mask is the edge that cuts letters, so it takes the place
            // of the screen. A row scrolled fully out of it is then skipped below, and one half
            // out is reported.
            auto* mask = object->GetComponentInParent<RectMask2D>();
            const Rect bounds = mask ? mask->screenRect() : screen;
            if (!Overlaps(drawn, bounds)) continue;
            ++labels.shown;
            // One pixel of tolerance for rounding in the layout.
            constexpr float slack = 1.0f;
            if (drawn.xMin() < bounds.xMin() - slack || drawn.xMax() > bounds.xMax() + slack ||
                drawn.yMin() < bounds.yMin() - slack || drawn.yMax() > bounds.yMax() + slack)
                out << " '" << text->text() << "' (" << object->name() << ") at x " << drawn.xMin() << ".." << drawn.xMax()
                    << ", y " << drawn.yMin() << ".." << drawn.yMax() << ";";
        }
        labels.cut = out.str();
        return labels;
    }

    // Text counts as visible if it is not transparent itself, its root canvas is a screen overlay,
    // and no canvas group above it has faded it out. One group near zero anywhere up the chain is
    // enough to hide it.
    static bool Visible(const Text& text) {
        if (text.color().a <= 0.01f) return false;
        auto* canvas = text.GetComponentInParent<Canvas>();
        if (!canvas || canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay) return false;
        for (const Transform* t = &text.transform(); t; t = t->parent())
            if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->alpha() <= 0.01f) return false;
        return true;
    }

    // The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to 20
    // give false.
    static bool Overlaps(const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }

    // The bounds of the letters' outlines in screen pixels (the glyphs' distance ramps left out).
    static Rect DrawnLetters(const Text& text) {
        // Lays the text out once more with the label's own settings, since its rectangle says
        // nothing about where the letters end. The font size has to be the drawn one, or shrunken
        // text would be measured too large.
        const RectTransform& rect = text.rectTransform();
        TextSettings settings;
        settings.fontSize = text.drawnFontSize();
        settings.alignment = text.alignment();
        settings.lineSpacing = text.lineSpacing();
        settings.wrap = text.wrap();
        settings.rect = rect.rect();
        const TextLayout layout = text.font().Layout(text.text(), settings);
        if (layout.glyphs.empty()) return Rect(0, 0, 0, 0);
        // Each glyph's quad is wider than its outline by this ramp on every side. A range of 0.1
        // at font size 40 would take 4 units off each edge.
        const float ramp = Font::DistanceRange() * settings.fontSize;
        // Starts inside out, so the first glyph sets both corners.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const GlyphQuad& g : layout.glyphs) {
            low = glm::min(low, glm::vec2(g.quad.xMin() + ramp, g.quad.yMin() + ramp));
            high = glm::max(high, glm::vec2(g.quad.xMax() - ramp, g.quad.yMax() - ramp));
        }
        const auto corners = rect.GetWorldCorners();
        // Maps layout units to pixels through the rectangle's lower left and upper right corners,
        // which holds as long as it is not rotated. A rectangle 200 units wide over 100 pixels has
        // scale 0.5, so a letter 40 units from its left edge is drawn 20 pixels in.
        const glm::vec2 origin(corners[0]), scale = (glm::vec2(corners[2]) - origin) / settings.rect.size();
        const glm::vec2 a = origin + (low - settings.rect.min()) * scale, b = origin + (high - settings.rect.min()) * scale;
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }

    static void ExpectAllOnScreen(const std::string& where) {
        const Labels labels = LabelsOnScreen();
        // Without this, a screen that failed to open would pass, having no labels to cut.
        EXPECT_GE(labels.shown, 3) << where;  // the walk saw the screen at all
        EXPECT_EQ(labels.cut, "") << where;
    }
};

TEST_F(WindowShapeTest, NoLabelOfTheMainScreensLeavesTheScreenInWideSmallOrNarrowWindows) {
    // Added before the first launch and outside the loop, so the balance is not raised again for
    // each window.
    CacheManager::AddCoins(12345678);  // the widest balance the coin pill shows
    for (glm::ivec2 window : {glm::ivec2{960, 540}, glm::ivec2{720, 405}, glm::ivec2{400, 960}}) {
        const std::string size = std::to_string(window.x) + "x" + std::to_string(window.y) + ": ";
        LaunchIn(window);
        ExpectAllOnScreen(size + "menu");
        Tap("Menu", "UpgradeTab");
        Seconds(0.6f);
        ExpectAllOnScreen(size + "upgrades");
        Tap("Menu", "SkinTab");
        Seconds(0.6f);
        ExpectAllOnScreen(size + "skins");
        // The panel is closed before the walk goes on, because the next tap is aimed at the menu.
        Tap("SkinPanel", "CloseButton");
        Seconds(0.6f);  // the tab slides back
        Tap("Menu", "SettingsButton");
        Seconds(0.3f);
        ExpectAllOnScreen(size + "settings");
        Tap("Settings", "CloseButton");

        Tap("Menu", "StartButton");
        Seconds(0.6f);
        ExpectAllOnScreen(size + "play, with the first-run hint");
        // Both ends of a level are visited: failure is forced by this call, completion is reached
        // further down through Detach.
        Game()->LevelFailed();
        Seconds(0.6f);
        ExpectAllOnScreen(size + "out of fuel");
        Tap("LevelFailed", "RetryButton");
        WaitForMenu();
        // The wait lets the reloaded menu settle, as after a launch, before its labels are
        // measured.
        Seconds(0.6f);
        ExpectAllOnScreen(size + "menu after a retry");
        Tap("Menu", "StartButton");
        Detach(99);
        Seconds(1.0f);
        ExpectAllOnScreen(size + "level completed");
    }
}

}  // namespace
