/*
 * Drives the registered canvases through each frame. BeginFrame links to the render system and
 * lets the current event system process input; later PrepareUi lays out the canvases and fills the
 * draw list, with Render doing the layout while no link exists. Drawing and hit testing share
 * SortedCanvases and WalkCanvas, so both see the elements in the same order. Canvases and event
 * systems are kept as plain pointers that get dereferenced every frame, so they must stay valid
 * until unregistered.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiWalkInternal.h"

namespace {

// The local rectangle onto screen pixels: the element's world matrix, as overlay canvases put
// one world unit on one pixel.
glm::mat3 ScreenMatrix(const Transform& t) {
    // Keeps the x and y axes and the translation and drops depth. An element at (300, 200) with
    // scale 2 sends its local point (10, 5) to (320, 210).
    const glm::mat4 m = t.localToWorldMatrix();
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
}

// The length of the transformed x axis, so rotation does not change it; a different scale on y is
// not reflected.
float ScreenScale(const glm::mat3& m) { return glm::length(glm::vec2(m[0])); }

struct ScreenPainter {
    UiDrawList& list;
    void PushClip(Rect clip) { list.PushClip(clip); }
    void PopClip() { list.PopClip(); }
    void Visit(GameObject& object, const UiWalkState& state) {
        auto graphics = object.GetComponents<Graphic>();
        if (graphics.empty()) return;
        UiPaint paint;
        paint.toScreen = ScreenMatrix(object.transform());
        paint.alpha = state.alpha;
        paint.scale = ScreenScale(paint.toScreen);
        for (Graphic* graphic : graphics)
            if (graphic->enabled()) graphic->DrawScreen(list, paint);
    }
};

// Visits come in drawing order and each hit overwrites the one before, so the topmost graphic
// remains at the end. The clip hooks are empty because the walk state already carries the
// intersection of the masks.
struct HitFinder {
    glm::vec2 point;
    const Camera* camera;
    Graphic* found = nullptr;
    void PushClip(Rect) {}
    void PopClip() {}
    void Visit(GameObject& object, const UiWalkState& state) {
        // Skips this object only; the walk still reaches its children, where a group that ignores
        // its parents can block raycasts again.
        if (!state.blocksRaycasts) return;
        // Masks clip on screen; a world-space canvas is not masked.
        if (!camera && state.clipped && !state.clip.Contains(point)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget()) continue;
            glm::vec2 local;
            if (graphic->rectTransform().ScreenPointToLocal(point, camera, local) && graphic->HitTest(local))
                found = graphic;
        }
    }
};

// Works from the top down: an object's fitter runs, then its layout group, and only then its
// children, so each level starts from what the levels above have set. An inactive object leaves
// out its whole subtree.
void LayoutNode(GameObject& object) {
    if (!object.activeSelf()) return;
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
    for (Selectable* selectable : object.GetComponents<Selectable>()) selectable->RefreshVisual();
    for (Transform* child : object.transform().children()) LayoutNode(child->gameObject());
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    // std::remove only moves the kept items forward, and erase then cuts the tail; an item that is
    // not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

UiSystem& UiSystem::Get() { return Engine::Get().RequireSystem<UiSystem>("engine.AddSystem<UiSystem>()"); }

// Tried again every frame until a render system exists. From then on Render leaves the layout to
// PrepareUi, so it does not run twice.
void UiSystem::LinkRenderer() {
    if (_linked) return;
    RenderSystem* render = RenderSystem::Current();
    if (!render) return;
    render->SetUiLayer(this);
    _linked = true;
}

UiSystem* UiSystem::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

Camera* UiSystem::EventCameraFor(const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    // Null covers both an overlay canvas and an object under no canvas at all.
    if (!canvas || canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->rootCanvas()->worldCamera();
}

void UiSystem::Register(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) { Remove(_canvases, canvas); }

void UiSystem::Register(EventSystem* eventSystem) {
    if (std::find(_eventSystems.begin(), _eventSystems.end(), eventSystem) == _eventSystems.end())
        _eventSystems.push_back(eventSystem);
}

void UiSystem::Unregister(EventSystem* eventSystem) { Remove(_eventSystems, eventSystem); }

EventSystem* UiSystem::currentEventSystem() const {
    for (EventSystem* eventSystem : _eventSystems)
        if (eventSystem->IsAlive() && eventSystem->isActiveAndEnabled()) return eventSystem;
    return nullptr;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> layers;
    for (Canvas* canvas : _canvases)
        if (canvas->IsAlive() && canvas->isActiveAndEnabled() && canvas->isSortingRoot()) layers.push_back(canvas);
    // False sorts before true, so an overlay canvas with order -5 still comes after a world-space
    // one with order 10.
    auto key = [](Canvas* c) {
        return std::make_tuple(c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay, c->sortingOrder(), c->wakeOrder());
    };
    std::sort(layers.begin(), layers.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
    return layers;
}

UiSystem::Hit UiSystem::Raycast(glm::vec2 screenPoint) const {
    Hit hit;
    for (Canvas* canvas : SortedCanvases()) {
        if (!canvas->rootCanvas()->takesPresses()) continue;
        const Camera* camera = nullptr;
        if (canvas->effectiveRenderMode() == RenderMode::WorldSpace) {
            camera = canvas->rootCanvas()->worldCamera();
            // HitFinder reads a null camera as a screen-space canvas and would apply screen masks,
            // so a world-space canvas without a camera is left out.
            if (!camera) continue;
        }
        HitFinder finder{screenPoint, camera};
        WalkCanvas(*canvas, finder);
        // No early exit: canvases come back to front, so a later hit has to replace an earlier
        // one.
        if (finder.found) hit = {finder.found, canvas};
    }
    return hit;
}

void UiSystem::UpdateLayout() {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const std::vector<Canvas*> canvases = _canvases;  // a layout callback may add or remove canvases
    for (Canvas* canvas : canvases) {
        // Nested canvases are laid out by LayoutNode as it descends from their root, so taking
        // them here too would repeat the work.
        if (!canvas->IsAlive() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) canvas->FitToScreen(screen);
        LayoutNode(canvas->gameObject());
        canvas->rectTransform().Apply();  // children parented after their wake-up land in place
    }
}

void UiSystem::Draw(UiDrawList& list) {
    for (Canvas* canvas : SortedCanvases()) {
        if (canvas->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay) continue;
        list.SetSortingOrder(canvas->sortingOrder());
        ScreenPainter painter{list};
        WalkCanvas(*canvas, painter);
    }
}

void UiSystem::BeginFrame() {
    LinkRenderer();
    if (EventSystem* eventSystem = currentEventSystem()) eventSystem->Process();
}

void UiSystem::Render() {
    if (!_linked) UpdateLayout();
}

void UiSystem::PrepareUi(UiDrawList* list) {
    UpdateLayout();
    // Layout has already run by this point, so it stays current even when there is no list to draw
    // into.
    if (list) Draw(*list);
}
