#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

// A pressable widget: `onClick` fires when a press that began on it ends on it. A screen's main
// button can be its submit default: Return, Space or a controller's A or Start then clicks it.
// A click on it while it is not interactable fires `onRefusedClick` instead (a "can't" sound).
class Button final : public Selectable {
public:
    Event<>& onClick() { return _onClick; }
    Event<>& onRefusedClick() { return _onRefusedClick; }
    bool isSubmitDefault() const { return _submitDefault; }
    void SetSubmitDefault(bool isDefault) { _submitDefault = isDefault; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> _onClick;
    Event<> _onRefusedClick;
    bool _submitDefault = false;
};
