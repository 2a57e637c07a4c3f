/*
 * Lays text out around its anchor and adds one quad per glyph, textured from the shared font
 * atlas. Two caches work here: LayoutText reuses the layout while its inputs are equal, and
 * CompareLook lets Renderer::Gather reuse the finished instances. Both include the atlas size,
 * because glyph texture coordinates depend on it.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderBounds.h"

namespace {

// Where the text's own box goes in the layout: the anchor point at (0, 0).
glm::vec2 AnchorOffset(TextAnchor anchor, glm::vec2 size) {
    // The enum is read as rows of three. Value 4 is column 1, row 1, so a 10 × 4 box starts at
    // (-5, -2) and is centred on the anchor; value 0 gives (0, -4), a box hanging below it.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {-size.x * column * 0.5f, -size.y + size.y * row * 0.5f};
}

}  // namespace

TextMesh::LaidOut TextMesh::Wanted() const {
    const auto& atlas = Font::atlas();
    return {text, font ? font : &Font::Default(), fontSize, lineSpacing, anchor,
            atlas ? glm::ivec2(atlas->width(), atlas->height()) : glm::ivec2(0)};
}

const TextLayout& TextMesh::LayoutText() const {
    LaidOut wanted = Wanted();
    if (wanted == _laidOut) return _layout;
    const Font& face = *wanted.font;
    const auto& atlas = Font::atlas();
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.lineSpacing = lineSpacing;
    // Keeps the column and drops the row, so 7 becomes 1: the rect already carries the vertical
    // placement, and aligning again inside it would count it twice.
    settings.alignment = static_cast<TextAnchor>(static_cast<int>(anchor) % 3);  // lines aligned, block at the top
    const glm::vec2 size = face.MeasureText(text, fontSize) * glm::vec2(1.0f, lineSpacing);
    const glm::vec2 offset = AnchorOffset(anchor, size);
    settings.rect = Rect(offset.x, offset.y, size.x, size.y);
    _layout = face.Layout(text, settings);
    // Laying out may have added glyphs and grown the atlas: key on the size it has now.
    wanted.atlasSize = atlas ? glm::ivec2(atlas->width(), atlas->height()) : glm::ivec2(0);
    // Saved only after the layout is done, so the key describes the layout it stands beside.
    _laidOut = std::move(wanted);
    return _layout;
}

Bounds TextMesh::bounds() const {
    const TextLayout& layout = LayoutText();
    const glm::mat4 world = transform().localToWorldMatrix();
    // Starts as a point at the object, so text without glyphs still has bounds, of zero size, in
    // the right place.
    Bounds box(transform().position(), glm::vec3(0.0f));
    for (const GlyphQuad& g : layout.glyphs) {
        box.Encapsulate(glm::vec3(world * glm::vec4(g.quad.xMin(), g.quad.yMin(), 0, 1)));
        box.Encapsulate(glm::vec3(world * glm::vec4(g.quad.xMax(), g.quad.yMax(), 0, 1)));
    }
    return box;
}

void TextMesh::Collect(RenderQueue& queue) {
    if (text.empty()) return;
    const TextLayout& layout = LayoutText();
    AddGlyphs(queue, layout, queue.WorldMatrix(transform()),
              {sortingLayerID(), sortingOrder, color * sharedMaterial()->color(), outlineColor, outlineWidth});
}

void TextMesh::AddGlyphs(RenderQueue& queue, const TextLayout& layout, const glm::mat4& world, const GlyphStyle& style) {
    const std::shared_ptr<Texture2D>& atlas = Font::atlas();
    BatchKey key;
    key.texture = atlas.get();
    key.sortingLayer = style.sortingLayer;
    key.sortingOrder = style.sortingOrder;
    // The shader and blend mode of the material are not consulted for text; Collect takes only its
    // colour, multiplied into the fill.
    key.program = Program::Text;
    key.blend = BlendMode::Alpha;
    // The width as a share of the distance range, halved: width 2 with a range of 8 gives 0.125.
    // The clamp keeps the result between 0 and 0.475.
    const float outline = std::clamp(style.outlineWidth / Font::DistanceRange(), 0.0f, 0.95f) * 0.5f;
    for (const GlyphQuad& g : layout.glyphs) {
        glm::mat4 m = world;
        const glm::vec2 c = g.quad.center();
        // The glyph's centre is in layout units, so it is applied before the axes are scaled to
        // the glyph's size.
        m[3] += m[0] * c.x + m[1] * c.y;
        m[0] *= g.quad.width;
        m[1] *= g.quad.height;
        InstanceData& instance = queue.Add(key, atlas, glm::vec3(m[3]));
        instance.SetModel(m);
        instance.SetColor(style.fill);
        instance.SetColor2(style.outline);
        instance.SetUv(g.uv);
        instance.SetParams(0.0f, 0.0f, outline);
    }
}

Renderer::Look TextMesh::CompareLook() {
    const std::shared_ptr<Texture2D>& atlas = Font::atlas();
    // If Collect then grows the atlas, the size remembered here is the smaller one, so the next
    // call reports a change and the instances are collected again.
    const Look look = Remember(_drawn, DrawnLook{Wanted(), atlas.get(), {color.r, color.g, color.b, color.a},
                                                 {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a}, outlineWidth});
    // Holding the atlas keeps its address from being reused by another texture, which would
    // compare as unchanged.
    if (look == Look::Changed) _drawnAtlas = atlas;
    return look;
}
