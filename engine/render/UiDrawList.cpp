/*
 * Collects images, sprites and text as coloured quads and turns them into instances and as few
 * draw calls as the painting order allows. The Add methods break each element into quads and end
 * in AddQuad, which stamps them with the current order and the innermost clip. Clips must
 * therefore be pushed before the elements they cut. Build sorts the items, moves textures to atlas
 * pages where it can and joins neighbours with matching clip and texture. It leaves the items as
 * they are; Clear starts a new list.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

// The unit quad ([-0.5, 0.5]²) onto `rect` under a 2D affine transform.
glm::mat4 QuadModel(const glm::mat3& transform, Rect rect) {
    const glm::vec2 center = Apply(transform, rect.center());
    // The zero third component leaves out the translation, since a side is a direction; the centre
    // alone carries the position. A 100 × 40 rect centred on (60, 40) under the identity sends the
    // quad's corner (0.5, 0.5) to (110, 60).
    const glm::vec2 xAxis = glm::vec2(transform * glm::vec3(rect.width, 0.0f, 0.0f));
    const glm::vec2 yAxis = glm::vec2(transform * glm::vec3(0.0f, rect.height, 0.0f));
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(xAxis, 0.0f, 0.0f);
    m[1] = glm::vec4(yAxis, 0.0f, 0.0f);
    m[3] = glm::vec4(center, 0.0f, 1.0f);
    return m;
}

// The four numbers are fractions of the rect: 0.25 to 1 across a rect at x = 10 with width 200
// gives 60 to 210.
Rect Lerp(Rect r, float x0, float y0, float x1, float y1) {
    return Rect::MinMax(r.x + r.width * x0, r.y + r.height * y0, r.x + r.width * x1, r.y + r.height * y1);
}

}  // namespace

void UiDrawList::PushClip(Rect screenRect) {
    // A nested clip can only narrow the one around it.
    if (!_clipStack.empty()) screenRect = screenRect.Intersection(_clips[_clipStack.back()]);
    _clips.push_back(screenRect);
    _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
}

void UiDrawList::PopClip() {
    if (_clipStack.empty()) {
        Debug::LogWarning("UiDrawList::PopClip without a matching PushClip; ignored");
        return;
    }
    // The rectangle itself stays in the clip list, because items already added refer to it by
    // index.
    _clipStack.pop_back();
}

// Items and clips go together, as the stored indices would otherwise point at the wrong
// rectangles. Clips still open are dropped too.
void UiDrawList::Clear() {
    _items.clear();
    _clips.clear();
    _clipStack.clear();
    _order = 0;
}

void UiDrawList::AddQuad(const glm::mat3& transform, Rect rect, Rect uv, Color color,
                         const std::shared_ptr<Texture2D>& texture, float kind, float p0, float p1, float p2,
                         Color color2) {
    // Only an exact zero size is skipped; a negative width or height goes through.
    if (rect.width == 0.0f || rect.height == 0.0f || color.a <= 0.0f) return;
    // A clip of -1 means unclipped.
    Item item{_order, _clipStack.empty() ? -1 : _clipStack.back(), texture, {}};
    item.instance.SetModel(QuadModel(transform, rect));
    item.instance.SetColor(color);
    item.instance.SetColor2(color2);
    item.instance.SetUv(uv);
    // A plain-colour element may share a call with a textured one; it must not sample that texture.
    if (!texture && kind != UiKind::Text) kind += UiKind::Untextured;
    item.instance.SetParams(p0, kind, p1, p2);
    _items.push_back(std::move(item));
}

void UiDrawList::AddImage(const UiImage& image) {
    // Slicing divides by the texture's size and so needs a texture. A fill takes precedence over
    // slicing.
    if (image.slice != glm::vec4(0.0f) && image.texture && image.fill == UiFillMethod::None) return AddSliced(image);
    if (image.fill != UiFillMethod::None) return AddFilled(image);
    AddQuad(image.transform, image.rect, image.uv, image.color, image.texture, UiKind::Image, 0.0f, image.cornerRadius);
}

void UiDrawList::AddFilled(const UiImage& image) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (image.fill == UiFillMethod::Radial360) {
        // The quad stays whole here; the amount, the origin (cut to 0 to 3) and the direction
        // travel as parameters.
        AddQuad(image.transform, image.rect, image.uv, image.color, image.texture, UiKind::Radial, amount,
                static_cast<float>(image.fillOrigin & 3), image.fillClockwise ? 1.0f : 0.0f);
        return;
    }
    // Linear fills crop the quad and its texture rect together, so the picture does not squash.
    const bool horizontal = image.fill == UiFillMethod::Horizontal, fromEnd = image.fillOrigin == 1;
    // An amount of 0.25 from the far end gives a = 0.75 and b = 1, so a horizontal fill keeps the
    // last quarter of both rect and picture.
    const float a = fromEnd ? 1.0f - amount : 0.0f, b = fromEnd ? 1.0f : amount;
    const Rect rect = horizontal ? Lerp(image.rect, a, 0, b, 1) : Lerp(image.rect, 0, a, 1, b);
    const Rect uv = horizontal ? Lerp(image.uv, a, 0, b, 1) : Lerp(image.uv, 0, a, 1, b);
    AddQuad(image.transform, rect, uv, image.color, image.texture, UiKind::Image, 0.0f, image.cornerRadius);
}

void UiDrawList::AddSliced(const UiImage& image) {
    const float tw = static_cast<float>(image.texture->width()), th = static_cast<float>(image.texture->height());
    // The slice holds left, bottom, right and top in texels. A border of 16 on a 64-texel texture
    // at scale 0.5 is 8 units on screen and 0.25 in texture space.
    const glm::vec4 b = image.slice;
    // Borders on screen, shrunk together when the rect is smaller than both borders.
    float l = b.x * image.sliceScale, r = b.z * image.sliceScale, d = b.y * image.sliceScale, t = b.w * image.sliceScale;
    const Rect& rect = image.rect;
    // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5. The middle column is
    // then empty and AddQuad drops it. The texture borders are not shrunk, so the corners squeeze
    // instead of being cropped.
    if (l + r > rect.width && l + r > 0) { const float k = rect.width / (l + r); l *= k, r *= k; }
    if (d + t > rect.height && d + t > 0) { const float k = rect.height / (d + t); d *= k, t *= k; }
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + d, rect.yMax() - t, rect.yMax()};
    const Rect& uv = image.uv;
    const float us[4] = {uv.x, uv.x + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            AddQuad(image.transform, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                    Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]), image.color, image.texture, UiKind::Image, 0.0f);
}

void UiDrawList::AddSprite(const Sprite& sprite, Rect rect, Color color, bool sliced, float pixelsPerUnitMultiplier) {
    UiImage image;
    image.rect = rect;
    image.color = color;
    image.texture = sprite.texture();
    image.uv = sprite.uvRect();
    if (sliced) {
        image.slice = sprite.border();
        // A multiplier of 2 halves the borders on screen; zero or less falls back to a scale of 1.
        image.sliceScale = pixelsPerUnitMultiplier > 0.0f ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    }
    AddImage(image);
}

void UiDrawList::AddText(const UiText& text) {
    if (text.text.empty()) return;
    const Font& font = text.font ? *text.font : Font::Default();
    const TextLayout layout = font.Layout(text.text, text.settings);
    // An outline half as wide as the distance range gives 0.25; the clamp caps the result at
    // 0.475.
    const float outline = std::clamp(text.outlineWidth / Font::DistanceRange(), 0.0f, 0.95f) * 0.5f;
    const float em = text.settings.fontSize;
    const bool shadow = text.shadowColor.a > 0.0f && text.shadowOffset != glm::vec2(0.0f);
    // All shadows are added before the first glyph, and Build keeps that order, so no shadow
    // covers a neighbouring letter.
    if (shadow)
        for (const GlyphQuad& g : layout.glyphs) {
            Rect moved = g.quad;
            moved.x += text.shadowOffset.x, moved.y += text.shadowOffset.y;
            AddQuad(text.transform, moved, g.uv, text.shadowColor, nullptr, UiKind::Text, em, outline, 0.0f,
                    text.outlineWidth > 0.0f ? text.shadowColor : Color::clear());
        }
    for (const GlyphQuad& g : layout.glyphs)
        AddQuad(text.transform, g.quad, g.uv, text.color, nullptr, UiKind::Text, em, outline, 0.0f, text.outlineColor);
}

void UiDrawList::Build(std::vector<InstanceData>& instances, std::vector<UiDrawCall>& calls, TextureAtlas* atlas) const {
    instances.clear();
    calls.clear();
    std::vector<const Item*> sorted;
    sorted.reserve(_items.size());
    for (const Item& item : _items) sorted.push_back(&item);
    // Stability matters: items of equal order must be painted in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) { return a->order < b->order; });
    for (const Item* item : sorted) {
        const bool clipped = item->clip >= 0;
        const Rect clip = clipped ? _clips[item->clip] : Rect();
        // The page is looked up before the calls are compared, so different pictures on one page
        // can share a call.
        const TextureAtlas::Placement* placement = atlas && item->texture ? atlas->Find(item->texture) : nullptr;
        const std::shared_ptr<Texture2D>& texture = placement ? placement->page : item->texture;
        UiDrawCall* last = calls.empty() ? nullptr : &calls.back();
        const bool sameClip = last && last->clipped == clipped && (!clipped || last->clip == clip);
        // Quads without a texture join any call, and a call without one takes the first that
        // arrives. Under one clip, plain, A, text, A make one call, and a following B opens the
        // next.
        const bool textureFits = last && (!texture || !last->texture || last->texture == texture);
        if (!sameClip || !textureFits) {
            calls.push_back({nullptr, clipped, clip, instances.size(), 0});
            last = &calls.back();
        }
        if (texture) last->texture = texture;
        instances.push_back(item->instance);
        // Only the copy in the output is remapped; the item keeps its own coordinates for another
        // Build.
        if (placement) TextureAtlas::Remap(instances.back(), placement->uv);
        ++last->count;
    }
    // Calls that met no textured quad still get a texture to bind.
    for (UiDrawCall& call : calls)
        if (!call.texture) call.texture = Texture2D::whiteTexture();
}
