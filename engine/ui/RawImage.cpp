/*
 * Draws a texture over the full rectangle, handing the same texture, coordinates and tint alpha
 * source to either the screen list or a world quad, with no cropping or aspect handling of its
 * own.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

void RawImage::DrawScreen(UiDrawList& list, const UiPaint& paint) {
    UiImage image;
    image.rect = rectTransform().rect();
    image.transform = paint.toScreen;
    image.color = DrawColor(paint.alpha);
    image.texture = _texture;
    image.uv = _uvRect;
    list.AddImage(image);
}

void RawImage::DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) {
    const Rect rect = rectTransform().rect();
    DrawWorldQuad(queue, owner, paint, rect, _texture, _uvRect);
}
