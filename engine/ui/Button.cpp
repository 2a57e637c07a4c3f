#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) _onClick.Invoke();
}
