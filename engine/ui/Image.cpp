/*
 * Turns an image's settings into one draw call, either for the screen list or for a world quad.
 * Both paths start from DrawnRect, which shrinks the rectangle when the aspect is preserved. On
 * screen, slicing and filling are passed on as parameters for the draw list; in the world, a
 * straight fill is done here by cropping the quad and its texture coordinates.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

namespace {

// Sprites count their borders in texture pixels against 100 pixels per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

UiFillMethod ToDrawFill(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal: return UiFillMethod::Horizontal;
        case Image::FillMethod::Vertical: return UiFillMethod::Vertical;
        case Image::FillMethod::Radial360: return UiFillMethod::Radial360;
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return UiFillMethod::Horizontal;
}

// The four numbers are fractions of `r`, so one call shape serves both local units and texture
// coordinates.
Rect Crop(Rect r, float x0, float y0, float x1, float y1) {
    return Rect::MinMax(r.x + r.width * x0, r.y + r.height * y0, r.x + r.width * x1, r.y + r.height * y1);
}

}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // DrawScreen divides by this, so zero and negative values fall back to 1.
    _pixelsPerUnitMultiplier = multiplier > 0.0f ? multiplier : 1.0f;
}

Rect Image::DrawnRect() const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    // Zero heights would break the divisions below, so such rectangles are returned unchanged.
    if (!_preserveAspect || !_sprite || _sprite->rect().height <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = _sprite->rect().width / _sprite->rect().height;
    const glm::vec2 pivot = rt.pivot();
    // Too wide for the sprite: keep the height and cut the width. A square sprite in 200 x 100
    // becomes 100 x 100, and the pivot decides how the spare 100 is split, 50 on each side at 0.5.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::DrawScreen(UiDrawList& list, const UiPaint& paint) {
    if (_type == Type::Filled && _fillAmount <= 0.0f) return;
    UiImage image;
    image.rect = DrawnRect();
    image.transform = paint.toScreen;
    image.color = DrawColor(paint.alpha);
    image.cornerRadius = _cornerRadius * paint.scale;
    if (_sprite) {
        image.texture = _sprite->texture();
        image.uv = _sprite->uvRect();
        if (_type == Type::Sliced) {
            image.slice = _sprite->border();
            // A sprite of 200 pixels per unit at paint scale 2 gives 2 * 100 / 200 = 1; a larger
            // multiplier makes the borders thinner.
            image.sliceScale = paint.scale * kReferencePixelsPerUnit / _sprite->pixelsPerUnit() / _pixelsPerUnitMultiplier;
        }
    }
    if (_type == Type::Filled) {
        image.fill = ToDrawFill(_fillMethod);
        image.fillAmount = _fillAmount;
        image.fillOrigin = _fillOrigin;
        image.fillClockwise = _fillClockwise;
    }
    list.AddImage(image);
}

void Image::DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) {
    Rect rect = DrawnRect();
    Rect uv = _sprite ? _sprite->uvRect() : Rect(0, 0, 1, 1);
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f) return;
        if (_fillMethod == FillMethod::Radial360 && _fillAmount < 1.0f && !_warnedWorldRadial) {
            // Remembered per image, so repeated draws do not flood the log.
            _warnedWorldRadial = true;
            Debug::LogWarning("Image '" + gameObject().name() +
                              "': radial fill is drawn only on screen-space canvases; drawn whole in the world");
        }
        if (_fillMethod != FillMethod::Radial360) {
            const bool horizontal = _fillMethod == FillMethod::Horizontal, fromEnd = _fillOrigin == 1;
            // The kept span along the fill axis: an amount of 0.25 keeps 0 to 0.25, or 0.75 to 1
            // from the far end.
            const float a = fromEnd ? 1.0f - _fillAmount : 0.0f, b = fromEnd ? 1.0f : _fillAmount;
            rect = horizontal ? Crop(rect, a, 0, b, 1) : Crop(rect, 0, a, 1, b);
            // Cropped by the same fractions as the quad, so the picture is cut off and not
            // squeezed.
            uv = horizontal ? Crop(uv, a, 0, b, 1) : Crop(uv, 0, a, 1, b);
        }
    }
    DrawWorldQuad(queue, owner, paint, rect, _sprite ? _sprite->texture() : nullptr, uv);
}
