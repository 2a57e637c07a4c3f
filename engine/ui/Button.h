#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

// A pressable widget: `onClick` fires when a press that began on it ends on it.
class Button final : public Selectable {
public:
    Event<>& onClick() { return _onClick; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> _onClick;
};
