/*
 * Holds what graphics share: the rectangle they fill, the default hit test and the quad used in
 * world-space canvases. Awake finds or adds the rectangle, and later calls use the cached pointer.
 * DrawWorldQuad turns a local rectangle into one queued instance, sorted by the owning renderer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

RectTransform& Graphic::rectTransform() {
    if (!_rect) {
        _rect = GetComponent<RectTransform>();
        if (!_rect) _rect = gameObject().AddComponent<RectTransform>();
    }
    return *_rect;
}

bool Graphic::HitTest(glm::vec2 local) const {
    const Rect r = rectTransform().rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::Awake() { rectTransform(); }

Color Graphic::DrawColor(float alpha) const {
    Color c = _color * _tint;
    // Group alpha fades only the alpha channel: 0.5 from the colour, an opaque tint and a group at
    // 0.5 give 0.25.
    c.a *= alpha;
    return c;
}

void Graphic::DrawWorldQuad(RenderQueue& queue, const Renderer& owner, const UiPaint& paint, Rect rect,
                            const std::shared_ptr<Texture2D>& texture, Rect uv) const {
    const std::shared_ptr<Texture2D>& drawn = texture ? texture : Texture2D::whiteTexture();
    BatchKey key;
    key.texture = drawn.get();
    key.sortingLayer = owner.sortingLayerID();
    key.sortingOrder = owner.sortingOrder;
    glm::mat4 m = paint.toWorld;
    const glm::vec2 c = rect.center();
    // The shift to the centre must come before the axes are scaled, or it would grow with the
    // size: under an identity toWorld, a rectangle 40 wide centred at x = 5 would move 200 units
    // instead of 5.
    m[3] += m[0] * c.x + m[1] * c.y;
    m[0] *= rect.width;
    m[1] *= rect.height;
    InstanceData& instance = queue.Add(key, drawn, glm::vec3(m[3]));
    instance.SetModel(m);
    instance.SetColor(DrawColor(paint.alpha));
    instance.SetColor2(Color::clear());
    instance.SetUv(uv);
    instance.SetParams(0.0f);
}
