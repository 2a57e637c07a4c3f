#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

class Button;

// Routes the pointer to the UI, once per frame before any Update. A press goes to the topmost
// press-taking widget under it (canvas sorting order, then hierarchy order); widgets covered by
// another graphic, or behind a canvas group that blocks, get nothing. A press that lands on any
// UI graphic is marked taken in Input, so the joystick leaves it alone. Only the first enabled
// event system routes; a scene normally has exactly one.
//
// Without a pointer, Return, Space or a controller's A or Start clicks the topmost submit-default
// button (see Button) that a tap on its centre would click: active, interactable, not faded out
// by a canvas group and not covered by anything that takes presses. It looks pressed until the
// key is let go.
class EventSystem final : public Component {
public:
    static EventSystem* current();
    // The pointer is over a UI graphic that takes presses now; while a press is held, whether
    // that press began on the UI.
    static bool IsPointerOverUI();

    // Pixels a press must move before it becomes a drag (and stops being a click).
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels > 0.0f ? pixels : 0.0f; }
    // The widget holding the current press, if any.
    Component* pressedWidget() const { return _press.active ? _press.target.get() : nullptr; }

    // One frame of routing: presses, drags, releases and clicks.
    void Process();
    // The button the submit keys would click now, if any.
    static Button* SubmitTarget();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        Ref<Component> target;  // takes the press and the click
        Ref<Component> dragTarget;
        PointerEventData data;
        bool active = false;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    void Begin();
    void Move();
    void End();
    void Submit();

    Press _press;
    Ref<Button> _submitted;  // looks pressed while the submit key is held
    float _dragThreshold = 10.0f;
};
