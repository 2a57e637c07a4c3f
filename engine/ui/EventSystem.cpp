/*
 * Follows one pointer press from landing to release and turns it into handler calls, with keys and
 * controller buttons as a second way to click. Process runs Submit first, then Begin on a new
 * press, Move while it lasts and End once the pointer is up. Begin fixes the press and drag
 * targets in _press, and the later steps work from them without searching for new ones. Submit
 * keeps its own button in _submitted, apart from the pointer's state.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalkInternal.h"

namespace {

// The first enabled component from `object` upwards that wants presses (or drags).
Component* FindHandler(GameObject* object, bool (PointerHandler::*wants)() const) {
    // The climb lets a press on a child graphic reach the widget above it. Passing the question as
    // a member pointer means press and drag are searched separately, so a button can take the
    // press while a parent takes the drag. A null object gives null.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (const auto& component : t->gameObject().components()) {
            if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && (handler->*wants)()) return component.get();
        }
    return nullptr;
}

// A handler that is still there to be told: alive, active and enabled.
PointerHandler* Live(const Ref<Component>& ref) {
    // Asked again as the press goes on, since a widget can be disabled or destroyed between
    // frames. The cast is needed because the Ref holds a plain Component.
    Component* component = ref.get();
    return component && component->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

GameObject* HitObject(glm::vec2 point) {
    const UiSystem* ui = UiSystem::Find();
    Graphic* graphic = ui ? ui->Raycast(point).graphic : nullptr;
    return graphic ? &graphic->gameObject() : nullptr;
}

constexpr std::array kSubmitKeys{KeyCode::Return, KeyCode::Space};
constexpr std::array kSubmitButtons{ControllerButton::A, ControllerButton::Start};

bool SubmitPressed() {
    for (KeyCode key : kSubmitKeys)
        if (Input::GetKeyDown(key)) return true;
    for (ControllerButton button : kSubmitButtons)
        if (Input::GetButtonDown(button)) return true;
    return false;
}

bool SubmitHeld() {
    for (KeyCode key : kSubmitKeys)
        if (Input::GetKey(key)) return true;
    for (ControllerButton button : kSubmitButtons)
        if (Input::GetButton(button)) return true;
    return false;
}

// The last submit-default button in drawing order that a player could see and use.
struct DefaultFinder {
    // Each later match overwrites the earlier one, so the walk must go in drawing order for the
    // topmost button to win.
    Button* found = nullptr;
    void PushClip(Rect) {}
    void PopClip() {}
    void Visit(GameObject& object, const UiWalkState& state) {
        if (!state.interactable || state.alpha <= 0.0f) return;
        for (Button* button : object.GetComponents<Button>())
            if (button->isSubmitDefault() && button->isActiveAndEnabled() && button->IsInteractable()) found = button;
    }
};

// Where the middle of the widget is on the screen, as a press would see it.
glm::vec2 ScreenCentre(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return glm::vec2(0.0f);
    glm::vec3 centre(0.0f);
    // Four corners weighted by a quarter each average to the middle, which holds for rotated
    // rectangles too.
    for (const glm::vec3& corner : rect->GetWorldCorners()) centre += corner * 0.25f;
    const Camera* camera = UiSystem::EventCameraFor(object);
    // Without an event camera the world position is used as screen pixels, which matches the one
    // unit per pixel that FitToScreen sets up.
    return camera ? glm::vec2(camera->WorldToScreenPoint(centre)) : glm::vec2(centre);
}

}  // namespace

EventSystem* EventSystem::current() {
    const UiSystem* ui = UiSystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

bool EventSystem::IsPointerOverUI() {
    if (Input::GetPointer()) return Input::pressTakenByUI();
    return HitObject(Input::pointerPosition()) != nullptr;
}

void EventSystem::OnEnable() { UiSystem::Get().Register(this); }

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

Button* EventSystem::SubmitTarget() {
    const UiSystem* ui = UiSystem::Find();
    if (!ui) return nullptr;
    DefaultFinder finder;
    // One finder is shared by the whole loop, so a default button on a later canvas replaces one
    // found on an earlier canvas.
    for (Canvas* canvas : ui->SortedCanvases())
        if (canvas->rootCanvas()->takesPresses()) WalkCanvas(*canvas, finder);
    // Something drawn over it (a loading cover, a popup) takes a tap there; it takes the key too.
    Button* button = finder.found;
    if (!button || FindHandler(HitObject(ScreenCentre(button->gameObject())), &PointerHandler::TakesPress) != button)
        return nullptr;
    return button;
}

void EventSystem::Process() {
    Submit();
    if (Input::GetPointerDown()) Begin();
    // A press whose id is no longer the current one gets no further moves or release from here.
    if (!_press.active || _press.data.pressId != Input::pressId()) return;
    // Moving before ending lets the movement of the release frame still turn the press into a
    // drag, which then rules out the click.
    Move();
    if (!Input::GetPointer()) End();
}

void EventSystem::Begin() {
    _press = Press();
    _press.data.pressId = Input::pressId();
    // Both positions start at the press point, so if the pointer has already moved on, Move
    // reports that distance as the first delta in this same frame.
    _press.data.position = _press.data.pressPosition = Input::pointerPressPosition();
    GameObject* hit = HitObject(_press.data.pressPosition);
    // Depends on the graphic hit, not on a handler: a plain panel with no widget still marks the
    // press as taken.
    Input::SetPressTakenByUI(hit != nullptr);
    _press.target = FindHandler(hit, &PointerHandler::TakesPress);
    _press.dragTarget = FindHandler(hit, &PointerHandler::TakesDrag);
    _press.active = true;
    if (PointerHandler* target = Live(_press.target)) target->OnPointerDown(_press.data);
}

void EventSystem::Move() {
    PointerEventData& data = _press.data;
    const glm::vec2 now = Input::pointerPosition();
    data.delta = now - data.position;
    data.position = now;
    // Measured from the press point, not from the last frame, so slow movement adds up. With the
    // default threshold of 10, going from (100, 100) to (106, 108) is exactly 10 and starts a
    // drag. Without a live drag target the press stays a possible click however far it wanders.
    if (!_press.dragging && glm::distance(now, data.pressPosition) >= _dragThreshold) {
        if (PointerHandler* drag = Live(_press.dragTarget)) {
            // A drag ends the press: the button under the finger lets go and will not click.
            _press.dragging = true;
            _press.eligibleForClick = false;
            if (PointerHandler* target = Live(_press.target)) target->OnPointerUp(data);
            drag->OnBeginDrag(data);
        }
    }
    // Also runs on the frame that began the drag, so OnDrag can directly follow OnBeginDrag.
    if (_press.dragging && data.delta != glm::vec2(0.0f))
        if (PointerHandler* drag = Live(_press.dragTarget)) drag->OnDrag(data);
}

void EventSystem::End() {
    _press.active = false;
    if (_press.dragging) {
        if (PointerHandler* drag = Live(_press.dragTarget)) drag->OnEndDrag(_press.data);
        // The press target was already told to let go when the drag began, so it gets no second
        // OnPointerUp.
        return;
    }
    PointerHandler* target = Live(_press.target);
    if (!target) return;
    target->OnPointerUp(_press.data);
    // A click needs a real release over the widget that took the press.
    if (!_press.eligibleForClick || Input::pressCancelled()) return;
    // Handlers are compared, not graphics: pressing a button's label and releasing on its
    // background still clicks.
    if (FindHandler(HitObject(_press.data.position), &PointerHandler::TakesPress) == _press.target.get())
        target->OnPointerClick(_press.data);
}

void EventSystem::Submit() {
    // SubmitHeld covers the whole set of keys and buttons, so letting go of one while another is
    // down keeps the button looking pressed.
    if (Button* held = _submitted.get(); held && !SubmitHeld()) {
        held->OnPointerUp(PointerEventData());
        _submitted.reset();
    }
    if (!SubmitPressed()) return;
    Button* button = SubmitTarget();
    if (!button) return;
    PointerEventData data;
    data.position = data.pressPosition = ScreenCentre(button->gameObject());
    button->OnPointerDown(data);
    _submitted = button;
    // The click comes on key down, not on release, and goes last so that nothing here touches the
    // button after its listeners have run.
    button->OnPointerClick(data);
}
