#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/render/UiLayer.h"

class Camera;
class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class UiDrawList;

// The UI of the running game: the canvases, their layout every frame, presses routed through
// the event system at the start of the frame, and the screen-space canvases handed to the
// renderer's UI list after the world. Installed at start-up after the input system (presses are
// routed once input has read them) and before the renderer.
class UiSystem final : public EngineSystem, public UiLayer {
public:
    // The installed system; throws, naming the install call, when there is none.
    static UiSystem& Get();
    static UiSystem* Find();
    // The camera a press on this object's canvas is seen through: none on a screen-space canvas.
    static Camera* EventCameraFor(const GameObject& object);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(EventSystem* eventSystem);
    void Unregister(EventSystem* eventSystem);
    // The first enabled event system; the one that routes presses.
    EventSystem* currentEventSystem() const;
    uint64_t NextWakeOrder() { return ++_wakeCounter; }

    // Canvases that draw as layers, in drawing order: world-space ones, then screen-space ones
    // by sorting order, ties in wake order.
    std::vector<Canvas*> SortedCanvases() const;
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
    };
    // The topmost press-taking graphic under a screen point: last in drawing order, inside every
    // mask above it, under no canvas group that lets presses through.
    Hit Raycast(glm::vec2 screenPoint) const;
    // Fits screen canvases to the screen, runs the layout groups and refreshes widget tints.
    void UpdateLayout();
    // Adds every screen-space canvas to `list`, in order.
    void Draw(UiDrawList& list);

    void BeginFrame() override;
    // Lays out here only when no render system does it through PrepareUi.
    void Render() override;
    void PrepareUi(UiDrawList* list) override;

private:
    // Hands the UI to the render system, which may be installed after this system.
    void LinkRenderer();

    std::vector<Canvas*> _canvases;
    std::vector<EventSystem*> _eventSystems;
    uint64_t _wakeCounter = 0;
    bool _linked = false;
};
