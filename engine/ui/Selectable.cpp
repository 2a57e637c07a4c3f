/*
 * Keeps a widget's pressed state, scale and tint in step: every press or release goes through
 * SetPressed, and UiSystem's layout pass calls RefreshVisual so that a change in a canvas group
 * above shows up too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) SetPressed(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() { SetPressed(false); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
    // A repeated press must stop here, or the shrunk scale would be saved as the released one: 1.0
    // shrinks to 0.95, and the release would then restore 0.95.
    if (_pressed == pressed) return;
    _pressed = pressed;
    Transform& t = transform();
    if (pressed) {
        _releasedScale = t.localScale();
        t.SetLocalScale(_releasedScale * _pressedScale);
    } else {
        t.SetLocalScale(_releasedScale);
    }
    RefreshVisual();
}

void Selectable::RefreshVisual() {
    Graphic* graphic = _targetGraphic.get();
    if (!graphic) return;
    const bool interactable = IsInteractable();
    // SetPressed calls back into this method, but _pressed is already false by then, so it nests
    // only once.
    if (!interactable && _pressed) SetPressed(false);
    graphic->SetTint(!interactable ? _colors.disabled : (_pressed ? _colors.pressed : _colors.normal));
}
