#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerHandler.h"

#include <glm/vec3.hpp>

class Graphic;

// A widget that can be pressed: tints its target graphic (normal, pressed, disabled) and
// shrinks a little while held. A widget that is not interactable, on its own or through a
// canvas group above, still takes the press (nothing behind it gets it) but does nothing.
class Selectable : public Component, public PointerHandler {
public:
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    float pressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }

    // Brings the tint and the press scale up to date; the UI system calls it before drawing.
    void RefreshVisual();

    void Awake() override;
    void OnDisable() override;
    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void SetPressed(bool pressed);

    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    glm::vec3 _releasedScale{1.0f};
    float _pressedScale = 0.95f;
    bool _interactable = true;
    bool _pressed = false;
};
