/*
 * Turns a string and its style into glyphs, either as an entry in the screen draw list or as a
 * mesh in the world queue. Both paths take their size from drawnFontSize and their layout options
 * from Settings, which Fits also uses, so the best-fit search measures the same layout that is
 * drawn. The setters only store values; the cached fit is compared with its inputs when the size
 * is next asked for.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1.0f}); }

void Text::SetFontSize(float size) { _fontSize = size > 1.0f ? size : 1.0f; }

void Text::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = std::max(0.0f, width);
}

void Text::SetShadow(Color color, glm::vec2 offset) {
    _shadowColor = color;
    _shadowOffset = offset;
}

void Text::SetBestFit(bool bestFit, float minSize) {
    _bestFit = bestFit;
    _bestFitMinSize = std::max(1.0f, minSize);
}

const Font& Text::font() const {
    // A face set by the caller wins over the bold flag. It is held as a plain pointer, so it must
    // outlive its use here.
    if (_font) return *_font;
    return _bold ? Font::DefaultBold() : Font::Default();
}

TextSettings Text::Settings(float size) const {
    TextSettings settings;
    settings.fontSize = size;
    settings.alignment = _alignment;
    settings.lineSpacing = _lineSpacing;
    settings.wrap = _wrap;
    settings.rect = rectTransform().rect();
    return settings;
}

bool Text::Fits(float size) const {
    const TextLayout layout = font().Layout(_text, Settings(size));
    const glm::vec2 room = rectTransform().rect().size();
    // Half a unit of slack on each axis: a layout 100.4 wide still fits a rectangle 100 wide.
    return layout.size.x <= room.x + 0.5f && layout.size.y <= room.y + 0.5f;
}

float Text::drawnFontSize() const {
    if (!_bestFit || _text.empty()) return _fontSize;
    // Everything the search depends on belongs in this key, or a stale size would be returned. The
    // bold flag is covered by the font's address.
    const FitKey key{_text, rectTransform().rect().size(), _fontSize, _bestFitMinSize, _lineSpacing, &font(), _wrap};
    if (key == _fitKey) return _fitSize;
    // Whole sizes from the largest down, by halving: layouts are the costly part.
    int lo = static_cast<int>(std::ceil(std::min(_bestFitMinSize, _fontSize)));
    int hi = static_cast<int>(std::floor(_fontSize));
    while (lo < hi) {
        // Rounding up keeps the loop moving: with lo 24 and hi 25, mid is 25, while rounding down
        // would give 24 and never end. From 10 to 40 the first try is 25, leaving 25 to 40 or 10
        // to 24. If no tried size fits, lo stays at the minimum, which is used untested.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(static_cast<float>(mid))) lo = mid;
        else hi = mid - 1;
    }
    _fitKey = key;
    _fitSize = static_cast<float>(lo);
    return _fitSize;
}

glm::vec2 Text::preferredSize() const { return font().MeasureText(_text, _fontSize) * glm::vec2(1.0f, _lineSpacing); }

void Text::DrawScreen(UiDrawList& list, const UiPaint& paint) {
    if (_text.empty()) return;
    UiText text;
    text.text = _text;
    text.font = &font();
    text.settings = Settings(drawnFontSize());
    text.transform = paint.toScreen;
    text.color = DrawColor(paint.alpha);
    text.outlineColor = _outlineColor * Color(1, 1, 1, paint.alpha);
    text.outlineWidth = _outlineWidth;
    text.shadowColor = _shadowColor * Color(1, 1, 1, paint.alpha);
    text.shadowOffset = _shadowOffset;
    list.AddText(text);
}

void Text::DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) {
    if (_text.empty()) return;
    const TextLayout layout = font().Layout(_text, Settings(drawnFontSize()));
    TextMesh::AddGlyphs(queue, layout, paint.toWorld,
                        {owner.sortingLayerID(), owner.sortingOrder, DrawColor(paint.alpha), _outlineColor, _outlineWidth});
}
