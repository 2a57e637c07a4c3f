#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/scenes/FontTheme.h"
#include "engine/render/Color.h"
#include "engine/render/Font.h"

class Button;
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Transform;

// The building blocks of the melting scene's screens: one palette, one set of shapes, so that
// every screen reads as the same game.
class ScreenWidgets {
public:
    struct Palette {
        static constexpr Color ink{0.13f, 0.14f, 0.24f, 1.0f};     // dark navy text
        static constexpr Color dusk{0.27f, 0.18f, 0.40f, 1.0f};    // the top of the backdrops, over ink
        static constexpr Color paper{1.0f, 0.98f, 0.94f, 1.0f};    // panels
        static constexpr Color shade{0.07f, 0.08f, 0.16f, 0.72f};  // dims the world behind a screen
        // Fills under white labels stay dark enough for 4.5:1; titles on dark stay light enough.
        static constexpr Color play{0.11f, 0.51f, 0.24f, 1.0f};    // the main action
        static constexpr Color coin{1.0f, 0.80f, 0.16f, 1.0f};
        static constexpr Color fuel{1.0f, 0.47f, 0.14f, 1.0f};
        static constexpr Color progress{0.35f, 0.72f, 1.0f, 1.0f};
        static constexpr Color video{0.44f, 0.20f, 0.76f, 1.0f};
        static constexpr Color danger{0.82f, 0.18f, 0.22f, 1.0f};  // a fill
        static constexpr Color alarm{1.0f, 0.45f, 0.45f, 1.0f};    // a title on dark
        static constexpr Color muted{0.38f, 0.40f, 0.50f, 1.0f};   // small print on paper, a quiet fill
        static constexpr Color soft{0.80f, 0.82f, 0.90f, 1.0f};    // small print on dark
        static constexpr Color tab{0.16f, 0.40f, 0.86f, 1.0f};
    };

    // Where a rectangle hangs in its parent, in fractions of it; `Place` pivots it there too.
    struct Anchor {
        static constexpr glm::vec2 centre{0.5f, 0.5f};
        static constexpr glm::vec2 top{0.5f, 1.0f};
        static constexpr glm::vec2 bottom{0.5f, 0.0f};
        static constexpr glm::vec2 left{0.0f, 0.5f};
        static constexpr glm::vec2 right{1.0f, 0.5f};
        static constexpr glm::vec2 topLeft{0.0f, 1.0f};
        static constexpr glm::vec2 topRight{1.0f, 1.0f};
    };

    // A sprite of "textures/<name>.png", 9-sliced by `border` pixels when given; one per name.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& name, float border = 0.0f);

    // A screen: an overlay canvas scaled from a 1080 x 1920 portrait layout.
    static Canvas* MakeScreen(const std::string& name, int sortingOrder);

    // A rectangle under `parent` anchored at `anchor` (fractions of the parent) with its pivot
    // there too, `size` units big, `position` units from the anchor.
    static RectTransform* Place(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position = {0, 0});
    // A rectangle stretched over the whole parent.
    static RectTransform* Fill(const std::string& name, Transform& parent, float inset = 0.0f);

    static Image* AddImage(RectTransform& rect, const std::string& sprite, Color color = Color::white(),
                           float border = 0.0f);
    // A backdrop blending from `top` to `bottom` over the rectangle.
    static RawImage* AddGradient(RectTransform& rect, Color top, Color bottom);
    // A plain rounded rectangle in one colour.
    static Image* AddShape(RectTransform& rect, Color color, float cornerRadius);
    // A label in the face of its role: the display face unless it is running text.
    static Text* AddText(RectTransform& rect, const std::string& text, float size, Color color = Color::white(),
                         TextAnchor alignment = TextAnchor::MiddleCenter, TextRole role = TextRole::Display);
    // A horizontal bar: a frame and a fill image inside it; returns the fill.
    static Image* AddBar(RectTransform& rect, Color fill);

    // A rounded button with a lip, in `color`, with a white label. A buy button passes
    // `clickSound` false: the purchase makes its own sound.
    static Button* MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 position, Color color, const std::string& label, float fontSize = 64.0f,
                              bool clickSound = true);
    // A buy button that turns grey while it cannot be used (out of reach, locked), instead of
    // only dimming: the fill moves from the image to the button's tints.
    static void GreyWhenUnusable(Button& button, Color fill);
    // A press clicks; a press on a button that cannot be used now says so.
    static void AddSounds(Button& button, bool clickSound = true);
    // A round icon button without a label.
    static Button* MakeIconButton(const std::string& name, Transform& parent, glm::vec2 anchor, float size,
                                  glm::vec2 position, const std::string& icon, Color background);
    // A round button in the top left corner, below the fuel row: the melting screens' restart,
    // settings and back buttons share the spot.
    static Button* MakeCornerButton(const std::string& name, Transform& parent, const std::string& icon);

    // A paper panel with a bold title along its top and a close cross in its corner; the caller
    // fills the rest below the title. Titles differ in size and inset with the panel's width.
    struct PanelTitle {
        std::string text;
        float size = 76.0f;
        float inset = 36.0f;  // from the panel's top edge to the title's
    };
    struct Panel {
        RectTransform* rect = nullptr;
        Button* close = nullptr;
    };
    static Panel MakePanel(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                           glm::vec2 position, const PanelTitle& title);
};
