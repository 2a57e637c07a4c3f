/*
 * Places a canvas on the screen or in the scene and answers where it stands among nested canvases.
 * Awake secures a rectangle, adds a world renderer if the mode needs one, fits an overlay root and
 * takes a wake number; enabling and disabling then register it with UiSystem and remove it.
 * Questions about the tree climb the parents on each call, so moving a canvas in the hierarchy
 * leaves nothing here to update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvasRenderer.h"

Camera* Canvas::worldCamera() const {
    if (Camera* camera = _worldCamera.get()) return camera;
    return Camera::main();
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    EnsureWorldRenderer();
}

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

bool Canvas::takesPresses() const {
    // An explicit setting wins; the negative start value means nobody has chosen.
    if (_takesPresses >= 0) return _takesPresses == 1;
    return _renderMode == RenderMode::ScreenSpaceOverlay;
}

// A world-space canvas is drawn by the cameras with the scene, depth-tested like any renderer.
void Canvas::EnsureWorldRenderer() {
    // Reached from both Awake and SetRenderMode: a mode set before waking is acted on in Awake,
    // and the lookup below prevents a second renderer.
    if (_renderMode != RenderMode::WorldSpace || !_awake) return;
    if (!GetComponent<WorldCanvasRenderer>()) gameObject().AddComponent<WorldCanvasRenderer>();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // The climb does not stop at the first canvas, because the last one met is the topmost. With
    // none above, the canvas is its own root.
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    return root;
}

RenderMode Canvas::effectiveRenderMode() { return rootCanvas()->_renderMode; }

RectTransform& Canvas::rectTransform() {
    if (!_rect) {
        _rect = GetComponent<RectTransform>();
        if (!_rect) _rect = gameObject().AddComponent<RectTransform>();
    }
    return *_rect;
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
    // Above the reserved band, unless this canvas covers it.
    const float reserved = _ignoresReservedArea ? 0.0f : Screen::contentArea().y;
    const glm::vec2 area(screenSize.x, screenSize.y - reserved);
    const auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFor(area) : 1.0f;
    RectTransform& rect = rectTransform();
    const glm::vec2 size = area / _scaleFactor;
    // Setters run only on a difference, so refitting to the same screen writes nothing.
    if (rect.sizeDelta() != size || rect.pivot() != glm::vec2(0.5f)) {
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
    }
    // One world unit is one pixel under an overlay canvas: hit tests compare screen points.
    Transform& t = transform();
    // With a 1080 x 2020 screen and 100 pixels reserved, the area is 1080 x 1920, a default scaler
    // gives 1, and the centre is (540, 1060).
    const glm::vec3 centre(area.x * 0.5f, reserved + area.y * 0.5f, 0.0f);
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localScale() != glm::vec3(_scaleFactor)) t.SetLocalScale(glm::vec3(_scaleFactor));
    if (t.localRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Canvas::Awake() {
    rectTransform();
    _awake = true;
    EnsureWorldRenderer();
    // Sized from the start, so that UI built in Awake or Start measures the real screen.
    if (_renderMode == RenderMode::ScreenSpaceOverlay && isRootCanvas())
        FitToScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    _wakeOrder = UiSystem::Get().NextWakeOrder();
}

void Canvas::OnEnable() { UiSystem::Get().Register(this); }

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::Find()) system->Unregister(this);
}
