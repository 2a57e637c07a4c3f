#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "kit/core/Observer.h"

class WeaponData;

// The player's arm, weapon and fuel. Fuel burns in whole units while the level is played and is
// kept full in the menu; at 0 the level fails.
//
// The arm and the weapon are not built yet: Recreate only puts the aim point back.
class Player : public Component {
public:
    // Fuel units of a full tank: the Fuel perk's current value, rounded down.
    int Fuel() const;
    // Joints of the arm: the Length perk's current value, rounded down.
    int Length() const;
    int CurrentFuel() const { return _currentFuel; }
    void SetCurrentFuel(int fuel) { _currentFuel = fuel; }
    void ResetFuel() { _currentFuel = Fuel(); }
    // Rebuilds the arm and weapon for the selected weapon and skin.
    void Recreate();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StepFuel();

    int _currentFuel = 0;
    float _timeSinceLastFuelConsumption = 0.0f;
    std::shared_ptr<TremoGameKit::Core::Observer<std::shared_ptr<const WeaponData>>> _weaponDataObserver;
};
