#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// The fuel left as a share of the largest tank the player could own, and the low-fuel warning.
class FuelUIHandler : public Component {
public:
    FuelUIHandler(Image* fuelBarForeground, GameObject* lowFuelWarningObject)
        : _fuelBarForeground(fuelBarForeground), _lowFuelWarningObject(lowFuelWarningObject) {}

    // The fuel a full bar stands for: the fuel perk's value at its highest reachable level.
    static int FullMark();
    static int WarningThreshold();

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    Ref<Image> _fuelBarForeground;
    Ref<GameObject> _lowFuelWarningObject;
};
