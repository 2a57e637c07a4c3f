/*
 * Turns UTF-8 text into placed glyph quads that sample a distance-field atlas shared by the fonts.
 * Layout splits the text with BreakLines, which measures through Glyph; Glyph rasterises a
 * character on first request, reserves room in the atlas and caches the result in its font.
 * Metrics are stored at the base em and scaled by fontSize / kBaseEm. The uvs are shares of the
 * atlas size when Layout returns, so a layout kept while the atlas grows later has to be made
 * again.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include <stb_truetype.h>

#include "engine/core/Debug.h"

namespace {

constexpr float kBaseEm = 40.0f;      // glyphs are rasterised at this em size, in atlas pixels
constexpr int kPadding = 5;           // distance ramp on each side of the outline, atlas pixels
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 4096;

// Packs glyphs left to right on shelves, each as tall as its tallest glyph, and gives no space
// back. One free texel between neighbours keeps linear filtering from mixing them.
struct AtlasPacker {
    std::shared_ptr<Texture2D> texture = [] {
        auto made = std::make_shared<Texture2D>(kAtlasWidth, 512, TextureFormat::Alpha8);
        made->SetName("glyph atlas");
        return made;
    }();
    int x = 1, y = 1, shelfHeight = 0;

    // Bottom-left of a free w × h area, growing the texture upwards when full; false when it is
    // at its largest.
    bool Reserve(int w, int h, int& outX, int& outY) {
        // Checked first, because a glyph wider than the atlas would not fit on a fresh shelf
        // either.
        if (w + 2 > kAtlasWidth) return false;
        // Starts a new shelf above the current one: at x 1000 a glyph 30 wide would need 1031
        // columns of 1024.
        if (x + w + 1 > kAtlasWidth) x = 1, y += shelfHeight + 1, shelfHeight = 0;
        while (y + h + 1 > texture->height()) {
            // The height doubles from 512 through 1024 and 2048 to 4096, where growing stops.
            if (texture->height() * 2 > kAtlasMaxHeight) return false;
            Grow();
        }
        outX = x, outY = y;
        x += w + 1;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }

    void Grow() {
        std::vector<uint8_t> old = texture->data();
        texture->Reinitialize(kAtlasWidth, texture->height() * 2);
        // The old bytes are simply the start of the new buffer, because the width stays the same
        // and rows are stored from the bottom up.
        std::memcpy(texture->mutableData().data(), old.data(), old.size());  // rows keep their place
    }
};

AtlasPacker& Atlas() {
    static AtlasPacker packer;
    return packer;
}

// Ideographs, kana, hangul and full-width forms: a line may break after any of them.
bool IsBreakableCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    // A character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xE4 >> 4 is 14, so three bytes. A stray
        // continuation byte matches none and gets 0.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        uint32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: C3 A9 starts with 3, then 3 × 64 + 0x29 gives
            // 0xE9, the letter é.
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : 0xFFFD);
        // After a malformed sequence just one byte is skipped, so decoding picks up again at the
        // next valid lead byte.
        i += valid ? length : 1;
    }
    return out;
}

// `info` points into `data`, so the bytes must stay in place as long as the face is used; moving
// the unique_ptr that holds the face moves neither.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;  // font units → atlas pixels at the base em
};

struct Font::Placed {
    Rect atlasRect;       // pixels in the atlas, bottom-left origin
    glm::vec2 offset{0};  // bottom-left of the bitmap from the pen on the baseline, base pixels, y up
    float advance = 0.0f;
    bool hasBitmap = false;
};

struct Font::Line {
    std::vector<uint32_t> codepoints;
    float width = 0.0f;
};

Font::Font(const std::vector<std::filesystem::path>& faces) {
    for (const auto& path : faces) {
        std::ifstream file(path, std::ios::binary);
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(file), {});
        // stb_truetype is given no length, so an empty file has to be caught before its header is
        // read.
        if (face->data.empty() || !stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            Debug::LogError(fmt::format("Font face {} could not be read; text falls back to the other faces", path.string()));
            continue;
        }
        face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBaseEm);
        _faces.push_back(std::move(face));
    }
}

// Defined here because the unique_ptr members need Face and Placed to be complete types.
Font::~Font() = default;

Font& Font::Default() {
    static Font font({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    return font;
}

Font& Font::DefaultBold() {
    static Font font({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    return font;
}

const std::shared_ptr<Texture2D>& Font::atlas() { return Atlas().texture; }

// 5 / 40, so 0.125 of the em.
float Font::DistanceRange() { return kPadding / kBaseEm; }

bool Font::valid() const { return !_faces.empty(); }

// The first face alone sets the metrics, so characters from a fallback face sit on the same
// baseline.
float Font::Ascent(float fontSize) const {
    if (_faces.empty()) return 0.0f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_faces[0]->info, &ascent, &descent, &gap);
    return ascent * _faces[0]->scale * fontSize / kBaseEm;
}

float Font::LineHeight(float fontSize) const {
    if (_faces.empty()) return 0.0f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_faces[0]->info, &ascent, &descent, &gap);
    // stb_truetype reports the descent as a negative number, so subtracting it adds to the height.
    return (ascent - descent + gap) * _faces[0]->scale * fontSize / kBaseEm;
}

// Does not return null: with no faces the entry has no advance and no bitmap. The pointer outlives
// later insertions, as the map moves its unique_ptrs and not what they point to.
const Font::Placed* Font::Glyph(uint32_t codepoint) const {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return it->second.get();
    auto placed = std::make_unique<Placed>();
    const Face* face = nullptr;
    int glyph = 0;
    for (const auto& candidate : _faces)
        if ((glyph = stbtt_FindGlyphIndex(&candidate->info, static_cast<int>(codepoint))) != 0) {
            face = candidate.get();
            break;
        }
    if (!face && !_faces.empty()) face = _faces[0].get();  // draws the face's "missing" box
    if (face) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
        placed->advance = advance * face->scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The outline is stored as 128 and each pixel of distance changes it by 128 / 5 = 25.6, so
        // the value reaches 0 five pixels outside.
        unsigned char* sdf = stbtt_GetGlyphSDF(&face->info, face->scale, glyph, kPadding, 128, 128.0f / kPadding,
                                               &w, &h, &xoff, &yoff);
        int ax = 0, ay = 0;
        // The bitmap is null for a glyph without an outline, such as a space; that is no error,
        // and its advance still counts.
        if (sdf && Atlas().Reserve(w, h, ax, ay)) {
            Texture2D& texture = *Atlas().texture;
            for (int row = 0; row < h; ++row)  // the bitmap's top row goes highest
                std::memcpy(&texture.mutableData()[static_cast<size_t>(ay + h - 1 - row) * texture.width() + ax],
                            &sdf[row * w], w);
            texture.Apply(ax, ay, w, h);  // the atlas is large; only the new glyph's block is sent again
            placed->atlasRect = Rect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(w), static_cast<float>(h));
            // `yoff` runs downwards from the baseline to the bitmap's top. With yoff -30 and h 40
            // the bottom lies 10 below the baseline, so the offset is -10.
            placed->offset = {static_cast<float>(xoff), static_cast<float>(-(yoff + h))};
            placed->hasBitmap = true;
        } else if (sdf) {
            Debug::LogWarning("Glyph atlas is full; further new characters draw as blanks");
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
    }
    // Stored even without a bitmap, so a blank or a character refused by a full atlas is not
    // rasterised again by this font.
    return _glyphs.emplace(codepoint, std::move(placed)).first->second.get();
}

// Breaks greedily and returns at least one line, even for empty text. A maxWidth of 0 leaves only
// the "\n" breaks.
std::vector<Font::Line> Font::BreakLines(std::string_view utf8, float fontSize, float maxWidth) const {
    const float k = fontSize / kBaseEm;
    std::vector<Line> lines(1);
    size_t breakAt = 0;  // index in the current line after which it may break
    float widthAtBreak = 0.0f;
    for (uint32_t c : DecodeUtf8(utf8)) {
        if (c == '\n') {
            lines.emplace_back();
            breakAt = 0;
            continue;
        }
        Line& line = lines.back();
        const float advance = Glyph(c)->advance * k;
        // A space may hang over the edge and never starts a wrap itself. An empty line accepts any
        // character, however wide, so the text always moves on.
        if (maxWidth > 0.0f && line.width + advance > maxWidth && !line.codepoints.empty() && c != ' ') {
            Line next;
            // What follows the last break point moves down: in "hello wor" the break is at 6 and
            // "wor" is carried over. Without a break point the word is cut at this character.
            if (breakAt > 0 && breakAt < line.codepoints.size()) {
                next.codepoints.assign(line.codepoints.begin() + static_cast<long>(breakAt), line.codepoints.end());
                next.width = line.width - widthAtBreak;
                line.codepoints.resize(breakAt);
                line.width = widthAtBreak;
            }
            // Spaces at the end are taken off the width too, or centred and right-aligned lines
            // would sit too far left.
            while (!line.codepoints.empty() && line.codepoints.back() == ' ') {
                line.codepoints.pop_back();
                line.width -= Glyph(' ')->advance * k;
            }
            lines.push_back(std::move(next));
            // The carried part holds no break point, as `breakAt` marked the last one.
            breakAt = 0;
        }
        // Fetched again, because adding a line may have moved the vector's elements and left
        // `line` dangling.
        Line& current = lines.back();
        // When wrapping, spaces at the start of any line but the first are dropped, also after a
        // "\n".
        if (current.codepoints.empty() && c == ' ' && lines.size() > 1 && maxWidth > 0.0f) continue;
        current.codepoints.push_back(c);
        current.width += advance;
        if (c == ' ' || IsBreakableCjk(c)) {
            breakAt = current.codepoints.size();
            widthAtBreak = current.width;
        }
    }
    return lines;
}

glm::vec2 Font::MeasureText(std::string_view utf8, float fontSize) const {
    float width = 0.0f;
    const auto lines = BreakLines(utf8, fontSize, 0.0f);
    for (const Line& line : lines) width = std::max(width, line.width);
    // Empty text still measures one line high.
    return {width, lines.size() * LineHeight(fontSize)};
}

TextLayout Font::Layout(std::string_view utf8, const TextSettings& settings) const {
    TextLayout layout;
    if (_faces.empty() || settings.fontSize <= 0.0f) return layout;
    const float k = settings.fontSize / kBaseEm;
    const auto lines = BreakLines(utf8, settings.fontSize, settings.wrap ? settings.rect.width : 0.0f);
    const float lineHeight = LineHeight(settings.fontSize) * settings.lineSpacing;
    // The anchors run three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
    const float total = lines.size() * lineHeight;
    // The row takes 0, half or all of the free height: 40 units of text in a rect of 100, in the
    // middle row, start 30 below the top.
    const float top = settings.rect.yMax() - (settings.rect.height - total) * (row * 0.5f);
    // Read after BreakLines, which has already asked Glyph for each character, so growth caused by
    // this text is normally included.
    const glm::vec2 atlasSize(static_cast<float>(atlas()->width()), static_cast<float>(atlas()->height()));
    // Extra line spacing is split evenly above and below the line.
    float baseline = top - Ascent(settings.fontSize) - (lineHeight - LineHeight(settings.fontSize)) * 0.5f;
    for (const Line& line : lines) {
        // A line wider than the rect makes this share negative, so a centred one overflows equally
        // on both sides.
        float pen = settings.rect.x + (settings.rect.width - line.width) * (column * 0.5f);
        for (uint32_t c : line.codepoints) {
            const Placed* glyph = Glyph(c);
            if (glyph->hasBitmap) {
                const Rect& a = glyph->atlasRect;
                layout.glyphs.push_back({Rect(pen + glyph->offset.x * k, baseline + glyph->offset.y * k, a.width * k, a.height * k),
                                         Rect(a.x / atlasSize.x, a.y / atlasSize.y, a.width / atlasSize.x, a.height / atlasSize.y)});
            }
            // The pen moves on without a bitmap too, which is how spaces get their width.
            pen += glyph->advance * k;
        }
        layout.size.x = std::max(layout.size.x, line.width);
        baseline -= lineHeight;
    }
    // The atlas may have grown while this layout placed new glyphs: recompute the uvs.
    const glm::vec2 finalSize(static_cast<float>(atlas()->width()), static_cast<float>(atlas()->height()));
    if (finalSize != atlasSize)
        for (GlyphQuad& g : layout.glyphs) g.uv = Rect(g.uv.x * atlasSize.x / finalSize.x, g.uv.y * atlasSize.y / finalSize.y,
                                                       g.uv.width * atlasSize.x / finalSize.x, g.uv.height * atlasSize.y / finalSize.y);
    layout.size.y = total;
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}
