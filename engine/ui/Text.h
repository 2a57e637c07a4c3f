#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

// A UTF-8 label in its rectangle: aligned, wrapped at the width between words (anywhere in CJK
// text), optionally outlined or shadowed. With best fit the size shrinks from the font size down
// to `bestFitMinSize` until the text fits. CJK glyphs come from the fallback face.
class Text final : public Graphic {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    // A face of one's own; null returns to the default (bold) face.
    void SetFont(const Font* font) { _font = font; }
    const Font& font() const;
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetOutline(Color color, float width = 0.08f);
    Color outlineColor() const { return _outlineColor; }
    float outlineWidth() const { return _outlineWidth; }
    void SetShadow(Color color, glm::vec2 offset = {2.0f, -2.0f});
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit, float minSize = 10.0f);

    // The size the text is drawn at now (smaller than `fontSize` when best fit shrinks it).
    float drawnFontSize() const;
    // The extent of the text on one line per "\n", at the font size.
    glm::vec2 preferredSize() const;

    void DrawScreen(UiDrawList& list, const UiPaint& paint) override;
    void DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) override;

private:
    TextSettings Settings(float size) const;
    bool Fits(float size) const;

    std::string _text;
    const Font* _font = nullptr;
    Color _outlineColor = Color::clear();
    Color _shadowColor = Color::clear();
    glm::vec2 _shadowOffset{0.0f};
    float _outlineWidth = 0.0f;
    float _fontSize = 40.0f;
    float _lineSpacing = 1.0f;
    float _bestFitMinSize = 10.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _bold = false;
    bool _wrap = true;
    bool _bestFit = false;

    // Best fit is searched once per text, rectangle and settings.
    struct FitKey {
        std::string text;
        glm::vec2 rect{-1.0f};
        float maxSize = 0.0f, minSize = 0.0f, lineSpacing = 0.0f;
        const Font* font = nullptr;
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey _fitKey;
    mutable float _fitSize = 0.0f;
};
