#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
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
    c.a *= alpha;
    return c;
}
