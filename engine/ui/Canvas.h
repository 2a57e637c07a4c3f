#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree. A screen-space overlay canvas covers the screen and draws after the
// world; canvases draw (and take presses) in increasing `sortingOrder`, ties in the order they
// woke. A world-space canvas is a rectangle in the scene (numbers over tiles), shown by
// `worldCamera` or the main camera. A canvas below another canvas belongs to it unless it
// overrides the sorting, which makes it a layer of its own (a popup above its parent).
class Canvas final : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Whether presses can land on its widgets: yes for screen-space canvases, no for world-space
    // ones (numbers over tiles must not stop the joystick) unless set.
    bool takesPresses() const;
    void SetTakesPresses(bool takes) { _takesPresses = takes ? 1 : 0; }

    // An overlay root lays itself out above the screen's reserved band unless it ignores it
    // (the banner that covers the band, a full-screen ad).
    bool ignoresReservedArea() const { return _ignoresReservedArea; }
    void SetIgnoresReservedArea(bool ignores) { _ignoresReservedArea = ignores; }

    // Screen pixels per canvas unit (overlay roots; 1 otherwise).
    float scaleFactor() const { return _scaleFactor; }
    // No canvas above it: it is drawn on its own.
    bool isRootCanvas() const;
    // Drawn as its own layer: a root, or a nested canvas that overrides the sorting.
    bool isSortingRoot() const { return isRootCanvas() || _overrideSorting; }
    Canvas* rootCanvas();
    RenderMode effectiveRenderMode();
    RectTransform& rectTransform();
    uint64_t wakeOrder() const { return _wakeOrder; }

    // Spreads an overlay root over a screen of `screenSize` pixels, scaled by its CanvasScaler.
    void FitToScreen(glm::vec2 screenSize);
    void SetRenderMode(RenderMode mode, Camera* worldCamera) {
        SetRenderMode(mode);
        SetWorldCamera(worldCamera);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureWorldRenderer();

    Ref<Camera> _worldCamera;
    RectTransform* _rect = nullptr;
    uint64_t _wakeOrder = 0;
    float _scaleFactor = 1.0f;
    int _sortingOrder = 0;
    int8_t _takesPresses = -1;  // unset: follows the render mode
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    bool _overrideSorting = false;
    bool _ignoresReservedArea = false;
    bool _awake = false;
};
