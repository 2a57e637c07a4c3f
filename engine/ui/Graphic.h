#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

class RectTransform;
class RenderQueue;
class Renderer;
class Texture2D;
class UiDrawList;

// How a graphic is to be drawn this frame, worked out by the canvas walk.
struct UiPaint {
    glm::mat3 toScreen{1.0f};  // local rectangle → screen pixels (screen-space canvases)
    glm::mat4 toWorld{1.0f};   // local rectangle → world (world-space canvases)
    float alpha = 1.0f;        // the canvas groups above, combined
    float scale = 1.0f;        // screen pixels per local unit
};

// Something a canvas draws in its rectangle: its colour times the tint its widget gives it, and,
// when `raycastTarget` is set, a surface presses land on.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Set by the widget this graphic belongs to (pressed, disabled); multiplies the colour.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    RectTransform& rectTransform();
    const RectTransform& rectTransform() const { return const_cast<Graphic*>(this)->rectTransform(); }

    // Whether a point of the local rectangle is on the graphic (the whole rectangle by default).
    virtual bool HitTest(glm::vec2 local) const;
    virtual void DrawScreen(UiDrawList& list, const UiPaint& paint) = 0;
    // World-space canvases draw into the camera's queue with `owner`'s sorting.
    virtual void DrawWorld(RenderQueue& queue, const Renderer& owner, const UiPaint& paint) = 0;

    void Awake() override;

protected:
    Color DrawColor(float alpha) const;
    // One textured quad over `rect` (local units) in a world-space canvas; no texture draws white.
    void DrawWorldQuad(RenderQueue& queue, const Renderer& owner, const UiPaint& paint, Rect rect,
                       const std::shared_ptr<Texture2D>& texture, Rect uv) const;

private:
    RectTransform* _rect = nullptr;
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
};
