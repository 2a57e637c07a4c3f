/*
 * Turns a routed click into one of two events, or neither when the button is disabled.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (IsInteractable())
        _onClick.Invoke();
    else
        _onRefusedClick.Invoke();
}
