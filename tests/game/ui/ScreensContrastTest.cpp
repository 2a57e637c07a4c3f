/*
 * Measures how readable the labels are by working out, without reading the screen back, which
 * colour lies behind the middle of each one. A test brings up a screen and calls CheckShownLabels,
 * which runs a frame and has LabelContrast walk the overlay canvases in drawing order, blend the
 * graphics beneath each label and compare the two colours. Failures gather in that one object
 * across all the screens of a test and are reported by AddFailures at its end, so a test that
 * leaves out this last call would pass in silence. A separate test measures whether a long coin
 * count fits its pill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/platform/Reachability.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiWalkInternal.h"
#include "game/flow/CacheManager.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/SettingsPanel.h"
#include "kit/services/OfflinePopUp.h"
#include "tests/drawit/DrawItSceneFixture.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
float Luminance(Color c) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it. A mid grey
    // of 0.5 becomes about 0.214, so averaging the raw channels would make it look far too bright.
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter and the ratio
    // is at least 1. The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Blends `above` onto `below` and returns an opaque colour, which fits because the stack starts
// from an opaque world. White at alpha 0.25 over black gives 0.25 in each channel.
Color Over(Color below, Color above, float alpha) {
    return {below.r + (above.r - below.r) * alpha, below.g + (above.g - below.g) * alpha,
            below.b + (above.b - below.b) * alpha, 1.0f};
}

// One graphic as drawn, in drawing order: where it is on screen and the alpha above it.
struct Drawn {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;
};

// The visitor handed to WalkCanvas. It appends in the order of the visits, and Check relies on
// that order to know what lies beneath a label. The clip calls are accepted but not recorded, so
// PaintAt judges a graphic by its whole box.
struct Collector {
    std::vector<Drawn>* out;
    void Visit(GameObject& object, const UiWalkState& state) {
        for (const auto& component : object.components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
                out->push_back({graphic, state.alpha});
    }
    void PushClip(Rect) {}
    void PopClip() {}
};

// Low corner in x and y, high corner in z and w. Taking the smaller and larger of two opposite
// corners keeps that order even for a mirrored rectangle.
glm::vec4 ScreenBox(const Graphic& graphic) {
    const auto c = graphic.rectTransform().GetWorldCorners();
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// The colour a graphic paints at screen point `p`, with its coverage there (0: not at all).
std::pair<Color, float> PaintAt(const Graphic& graphic, glm::vec2 p) {
    const glm::vec4 box = ScreenBox(graphic);
    if (p.x < box.x || p.x > box.z || p.y < box.y || p.y > box.w) return {Color::clear(), 0.0f};
    Color color = graphic.color() * graphic.tint();
    // The point as a fraction of the box, 0 to 1 on both axes. The small lower bound prevents a
    // division by zero for a box without width or height.
    glm::vec2 f = (p - glm::vec2(box.x, box.y)) / glm::max(glm::vec2(box.z - box.x, box.w - box.y), glm::vec2(1e-3f));
    if (const auto* image = dynamic_cast<const Image*>(&graphic); image && image->sprite()) {
        const Sprite& sprite = *image->sprite();
        const Rect r = sprite.rect();
        if (image->type() == Image::Type::Sliced) {
            f = {0.5f, 0.5f};  // a panel's inside is its middle, however big the panel
        } else if (image->preserveAspect()) {
            // Finds the part of the box that the picture really fills. A 2:1 sprite in a square
            // box gets scale.y = 1 / 2, so a point at f.y = 0.1 maps to (0.1 - 0.5) / 0.5 + 0.5 =
            // -0.3, which is in the empty band and paints nothing.
            const float boxAspect = (box.z - box.x) / std::max(1e-3f, box.w - box.y);
            const float spriteAspect = r.width / std::max(1e-3f, r.height);
            glm::vec2 scale(1.0f);
            if (spriteAspect > boxAspect) scale.y = boxAspect / spriteAspect;
            else scale.x = spriteAspect / boxAspect;
            f = (f - 0.5f) / scale + 0.5f;
            if (f.x < 0 || f.x > 1 || f.y < 0 || f.y > 1) return {Color::clear(), 0.0f};
        }
        const Texture2D& texture = *sprite.texture();
        // Scaling by the width less one keeps f = 1 on the sprite's last column: for 64 pixels it
        // reads r.x + 63 and not a neighbour's pixel in a shared texture.
        color = color * texture.GetPixel(static_cast<int>(r.x + f.x * (r.width - 1)),
                                         static_cast<int>(r.y + f.y * (r.height - 1)));
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic); raw && raw->texture()) {
        const Rect uv = raw->uvRect();
        color = color * raw->texture()->GetPixelBilinear(uv.x + f.x * uv.width, uv.y + f.y * uv.height);
    }
    return {color, color.a};
}

// The world behind the screens: the dark backdrop, or a bright picture.
const std::vector<Color> kWorlds{{0.13f, 0.14f, 0.24f, 1.0f}, Color::white()};

// Every label the player can read now, in every loaded scene (the offline popup outlives them),
// against what is drawn behind its middle. An outlined label is read against its own outline.
struct LabelContrast {
    static constexpr float kFloor = 4.5f;

    void Check(const std::string& where) {
        std::vector<Canvas*> canvases;
        for (Canvas* canvas : FindObjectsOfType<Canvas>())
            if (canvas->isActiveAndEnabled() && canvas->isSortingRoot() &&
                canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
                canvases.push_back(canvas);
        // Canvases with equal sorting order fall back to the order in which they woke. A wrong
        // order here would count panels lying over a label as its background, or miss the ones
        // under it.
        std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
            return std::make_pair(a->sortingOrder(), a->wakeOrder()) < std::make_pair(b->sortingOrder(), b->wakeOrder());
        });
        std::vector<Drawn> drawn;
        Collector collector{&drawn};
        for (Canvas* canvas : canvases) WalkCanvas(*canvas, collector);
        for (size_t i = 0; i < drawn.size(); ++i) {
            auto* text = dynamic_cast<Text*>(drawn[i].graphic);
            if (!text || text->text().empty()) continue;
            const float alpha = text->color().a * text->tint().a * drawn[i].alpha;
            // A label faded almost to nothing can't be read anyway, so it is neither measured nor
            // counted.
            if (alpha < 0.05f) continue;
            ++labels;
            const glm::vec4 box = ScreenBox(*text);
            const glm::vec2 middle((box.x + box.z) * 0.5f, (box.y + box.w) * 0.5f);
            // Starts once from the dark world and once from the bright one, because a translucent
            // panel lets the world through and may pass over one of them alone. The first failure
            // ends the loop, so a label is listed once per check.
            for (const Color& world : kWorlds) {
                Color behind = world;
                for (size_t j = 0; j < i; ++j) {
                    // Other labels are left out of the background: PaintAt knows no letter shapes
                    // and would paint the whole text box as a solid block.
                    if (dynamic_cast<Text*>(drawn[j].graphic)) continue;
                    const auto [paint, coverage] = PaintAt(*drawn[j].graphic, middle);
                    behind = Over(behind, paint, coverage * drawn[j].alpha);
                }
                // Applies only to an outline that is thick and opaque enough to surround the
                // letters; a fainter one leaves the blended background in charge.
                if (text->outlineWidth() >= 0.08f && text->outlineColor().a >= 0.9f) behind = text->outlineColor();
                // The text is blended at its own alpha first, so a half-faded label is measured in
                // the weaker colour that is really seen.
                const float ratio = Contrast(Over(behind, text->color() * text->tint(), alpha), behind);
                if (ratio < kFloor) {
                    std::ostringstream line;
                    line << where << ": \"" << text->text() << "\" (" << text->gameObject().name() << " in "
                         << text->transform().parent()->gameObject().name() << ") " << ratio << ":1";
                    failures.push_back(line.str());
                    break;
                }
            }
        }
    }
    void AddFailures() const {
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
    }

    int labels = 0;
    std::vector<std::string> failures;
};

class ScreensContrastTest : public ScreensTest {
protected:
    // The frame lets labels and layout settle after the preceding tap or call, before anything is
    // measured.
    void CheckShownLabels(const std::string& where) {
        Frames(1);
        contrast.Check(where);
    }
    LabelContrast contrast;
};

TEST_F(ScreensContrastTest, EveryLabelOfTheMenuShopsAndResultScreensReadsAtFourAndAHalfToOne) {
    CacheManager::AddCoins(150);  // some rows affordable, some not
    CacheManager::IncreasePerkLevel(PerkType::Length, 3);  // and one at the top
    Launch();
    CheckShownLabels("menu");
    Tap("Menu", "UpgradeTab");
    Seconds(0.6f);
    CheckShownLabels("upgrades");
    Tap("Menu", "SkinTab");
    Seconds(0.6f);
    CheckShownLabels("skins");
    Tap("SkinPanel", "CloseButton");
    Seconds(0.6f);
    Tap("Menu", "StartButton");
    CheckShownLabels("play");
    Tap("Game", "RestartButton");
    CheckShownLabels("restart question");
    Tap("RestartQuestion", "NoButton");
    SceneManager::GetActiveScene().FindObjectOfType<PauseScreen>()->Pause();
    CheckShownLabels("pause");
    // Opened while the pause screen is still up, so its labels are measured over whatever that
    // screen draws beneath them.
    SceneManager::GetActiveScene().FindObjectOfType<SettingsPanel>()->Open();
    CheckShownLabels("settings");
    SceneManager::GetActiveScene().FindObjectOfType<PauseScreen>()->Resume();
    Game()->LevelFailed();
    CheckShownLabels("failed");
    Tap("LevelFailed", "RetryButton");
    WaitForMenu();
    CacheManager::SaveLevel(2);  // one level away from the skin won after three
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    ASSERT_TRUE(Shown("LevelFailedSkinProgress"));
    CheckShownLabels("failed, a skin one level away");
    Tap("LevelFailedSkinProgress", "RetryButton");
    WaitForMenu();
    Tap("Menu", "StartButton");
    Game()->RestartLevel();
    CheckShownLabels("restarting");
    Seconds(3.2f);
    WaitForMenu();
    Tap("Menu", "StartButton");
    Detach(100);
    Seconds(0.5f);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    CheckShownLabels("completed");

    // Without this, a walk that found no labels would produce no failures and pass. The count adds
    // up over all the checks, so a label shown on several screens counts each time.
    EXPECT_GT(contrast.labels, 60) << "the walk reached the screens' labels";
    contrast.AddFailures();
}

// The count is right-aligned between the coin and the pill's round end; eight digits must fit
// there at (nearly) full size, in the window shapes the game is played in.
TEST_F(ScreensContrastTest, TheCoinPillHoldsEightDigitsClearOfItsIconAndInsideItsEnds) {
    Launch();
    Text* count = Widget<Text>("CoinsPill", "CoinsText");
    ASSERT_TRUE(count);
    count->SetText("99999999");
    Frames(1);
    auto box = [](const std::string& name) {
        const auto c = FindUnder("Coins", name)->GetComponent<RectTransform>()->GetWorldCorners();
        return glm::vec4(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    const glm::vec4 pill = box("CoinsPill"), icon = box("CoinIcon"), label = box("CoinsText");
    // Pixels on screen per unit of the label's own rectangle: a box 300 pixels wide for a rect of
    // 150 units gives 2.
    const float unitsToPixels = (label.z - label.x) / count->rectTransform().rect().width;
    // The preferred width is taken as that of the full font size and shrunk to the size drawn: 200
    // units at size 40, drawn at 36, are 180 units, then turned into pixels. The box itself can't
    // be used, since it may be wider than the digits.
    const float width = count->preferredSize().x * count->drawnFontSize() / count->fontSize() * unitsToPixels;
    const float left = label.z - width, right = label.z;
    const float roundEnd = (pill.w - pill.y) * 0.3f;
    EXPECT_GE(count->drawnFontSize(), count->fontSize() * 0.8f) << "not shrunk to fit";
    EXPECT_GE(left, icon.z + 2.0f) << "clear of the coin";
    EXPECT_LE(right, pill.z - roundEnd) << "inside the pill's round end";
    EXPECT_GE(pill.x, 0.0f);
    EXPECT_LE(pill.z, static_cast<float>(Screen::width()));
}

// The painting mode's screens: its play line lies over the floor's white tiles.
class DrawItScreensContrastTest : public DrawItSceneTest {
protected:
    // Runs even when an assertion ends the test while the network is forced off, so that the
    // forced state doesn't leak into the tests that follow.
    ~DrawItScreensContrastTest() override { Reachability::Force(true); }
    void CheckShownLabels(const std::string& where) {
        Frames(1);
        contrast.Check(where);
    }
    LabelContrast contrast;
};

TEST_F(DrawItScreensContrastTest, EveryLabelOfPlayPauseTheResultsAndTheOfflinePopupReadsAtFourAndAHalfToOne) {
    AddPicture({"RR", "RR"});
    Store("RED", 30);
    LaunchIntoPlay();
    CheckShownLabels("drawit play");
    ActiveScene().FindObjectOfType<PauseScreen>()->Pause();
    CheckShownLabels("drawit pause");
    ActiveScene().FindObjectOfType<PauseScreen>()->Resume();
    // Going offline is what brings up the popup, one frame later. The connection is restored
    // before the results, so the popup doesn't cover the labels measured next.
    Reachability::Force(false);
    Frames(1);
    ASSERT_FALSE(FindObjectsOfType<TremoGameKit::Offline::OfflinePopUp>().empty());
    CheckShownLabels("offline popup over drawit play");
    Reachability::Force(true);
    Frames(2);
    Game().LevelFailed();
    Seconds(1.6f);
    CheckShownLabels("drawit failed");
    Game().LevelCompleted();
    Seconds(1.6f);
    CheckShownLabels("drawit completed");

    EXPECT_GT(contrast.labels, 10) << "the walk reached the screens' labels";
    contrast.AddFailures();
}

}  // namespace
