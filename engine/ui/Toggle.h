#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class Graphic;

// An on/off switch: a click flips `isOn`, shows its check graphic while on and raises
// `onValueChanged` with the new value.
class Toggle final : public Selectable {
public:
    bool isOn() const { return _isOn; }
    // Raises `onValueChanged` when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetCheckGraphic(Graphic* graphic);
    Event<bool>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowCheck();

    Event<bool> _onValueChanged;
    Ref<Graphic> _check;
    bool _isOn = false;
};
