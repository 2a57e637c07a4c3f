/*
 * Flips a stored flag on a click and keeps the check graphic's enabled state equal to it, updating
 * that graphic before listeners hear the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    ShowCheck();
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _check = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = _check.get()) check->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) SetIsOn(!_isOn);
}
