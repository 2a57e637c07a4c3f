#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
    float fontSize = 32.0f;  // the em in layout units (pixels for the UI, world units in the world)
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = false;  // break lines at the rect's width (between words; anywhere in CJK text)
    Rect rect;          // the area the text is aligned in, y up
};

// One glyph placed by a layout: where to draw (layout units) and which part of the atlas.
struct GlyphQuad {
    Rect quad;
    Rect uv;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    glm::vec2 size{0.0f};  // the widest line × the lines' height
    int lineCount = 0;
};

// A typeface for UTF-8 text: the first face that has a glyph draws it, so a Latin face can be
// followed by a CJK fallback. Glyphs are rasterised on first use as signed distance fields into
// one shared atlas (white with the distance in alpha; 0.5 is the outline), so text of every size
// draws sharp from the same glyphs and outlines cost nothing.
class Font {
public:
    // DejaVu Sans (bold) with Droid Sans Fallback for CJK; made on first use.
    static Font& Default();
    static Font& DefaultBold();

    // A face that cannot be read is logged with its path and skipped.
    explicit Font(const std::vector<std::filesystem::path>& faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const;
    float LineHeight(float fontSize) const;
    float Ascent(float fontSize) const;
    // Single- or multi-line ("\n") extent without wrapping.
    glm::vec2 MeasureText(std::string_view utf8, float fontSize) const;
    TextLayout Layout(std::string_view utf8, const TextSettings& settings) const;

    // The atlas shared by every font; its pixels grow as glyphs are added.
    static const std::shared_ptr<Texture2D>& atlas();
    // Width of the distance ramp around each outline, as a share of the em.
    static float DistanceRange();

private:
    struct Face;
    struct Line;
    struct Placed;
    const Placed* Glyph(uint32_t codepoint) const;
    std::vector<Line> BreakLines(std::string_view utf8, float fontSize, float maxWidth) const;

    std::vector<std::unique_ptr<Face>> _faces;
    mutable std::unordered_map<uint32_t, std::unique_ptr<Placed>> _glyphs;  // those already in the atlas
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);
