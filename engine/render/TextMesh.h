#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

// Text in the world, in the object's XY plane: `anchor` says which point of the text block sits
// on the object's origin; `fontSize` is the em in world units.
class TextMesh final : public Renderer {
public:
    std::string text;
    Font* font = nullptr;  // null: Font::Default()
    float fontSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    Color color = Color::white();
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;  // share of the em, up to Font::DistanceRange()

    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;

    // How glyphs of text in the world are drawn: what this and text on world-space canvases share.
    struct GlyphStyle {
        int32_t sortingLayer = 0;
        int32_t sortingOrder = 0;
        Color fill = Color::white();
        Color outline = Color::clear();
        float outlineWidth = 0.0f;  // share of the em
    };
    // One instance a glyph of `layout`, whose plane `world` places in the scene.
    static void AddGlyphs(RenderQueue& queue, const TextLayout& layout, const glm::mat4& world, const GlyphStyle& style);

protected:
    Look CompareLook() override;

private:
    // The layout is kept until the text, its settings or the font atlas's size change: laying out
    // every text of a board every frame costs more than drawing it.
    const TextLayout& LayoutText() const;

    struct LaidOut {
        std::string text;
        const Font* font = nullptr;
        float fontSize = -1.0f;
        float lineSpacing = 0.0f;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        glm::ivec2 atlasSize{0};
        bool operator==(const LaidOut&) const = default;
    };
    // What the layout follows from, as it is now.
    LaidOut Wanted() const;
    mutable LaidOut _laidOut;
    mutable TextLayout _layout;

    struct DrawnLook {
        LaidOut layout;
        const Texture2D* atlas = nullptr;
        std::array<float, 4> color{}, outlineColor{};
        float outlineWidth = 0.0f;
        bool operator==(const DrawnLook&) const = default;
    };
    DrawnLook _drawn;
    std::shared_ptr<Texture2D> _drawnAtlas;  // held, so that no new atlas takes its address
};
