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
    const std::shared_ptr<Texture2D>& texture = _texture ? _texture : Texture2D::whiteTexture();
    BatchKey key;
    key.texture = texture.get();
    key.sortingLayer = owner.sortingLayerID();
    key.sortingOrder = owner.sortingOrder;
    glm::mat4 m = paint.toWorld;
    const glm::vec2 c = rect.center();
    m[3] += m[0] * c.x + m[1] * c.y;
    m[0] *= rect.width;
    m[1] *= rect.height;
    InstanceData& instance = queue.Add(key, texture, glm::vec3(m[3]));
    instance.SetModel(m);
    instance.SetColor(DrawColor(paint.alpha));
    instance.SetColor2(Color::clear());
    instance.SetUv(_uvRect);
    instance.SetParams(0.0f);
}
