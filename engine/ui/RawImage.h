#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

// A texture stretched over the rectangle, showing `uvRect` of it (a gradient backdrop, a
// picture made at run time).
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void DrawScreen(UiDrawList& list, const UiPaint& paint) override;
    void DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) override;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0, 0, 1, 1};
};
