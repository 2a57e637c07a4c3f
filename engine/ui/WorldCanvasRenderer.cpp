/*
 * Feeds a world-space canvas into the scene's render queue. Collect walks the canvas with a
 * painter that has each enabled Graphic queue its own drawing, and bounds gives a box around the
 * canvas rectangle.
 */
#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalkInternal.h"

namespace {

struct WorldPainter {
    RenderQueue& queue;
    const Renderer& owner;
    void PushClip(Rect) {}  // masks clip on screen only
    void PopClip() {}
    void Visit(GameObject& object, const UiWalkState& state) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            UiPaint paint;
            paint.toWorld = queue.WorldMatrix(object.transform());
            paint.alpha = state.alpha;
            graphic->DrawWorld(queue, owner, paint);
        }
    }
};

}  // namespace

Bounds WorldCanvasRenderer::bounds() const {
    const auto* rect = GetComponent<RectTransform>();
    // Without a RectTransform the box stays a zero-size point; with one it grows to hold the
    // position and each corner.
    Bounds box(transform().position(), glm::vec3(0.0f));
    if (rect)
        for (const glm::vec3& corner : rect->GetWorldCorners()) box.Encapsulate(corner);
    return box;
}

void WorldCanvasRenderer::Collect(RenderQueue& queue) {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    WorldPainter painter{queue, *this};
    WalkCanvas(*canvas, painter);
}
