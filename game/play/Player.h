#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/core/Observer.h"

class IKJoint;
class IKManager;
class Weapon;
class WeaponData;

// The player's arm, weapon and fuel. Fuel burns in whole units while the level is played and is
// kept full in the menu; at 0 the level fails.
class Player : public Component {
public:
    void SetParts(Template<IKJoint> jointAndArmTemplate, IKManager* ikManager);

    ::Weapon* Weapon() const { return _weapon.get(); }
    // What the aim point starts from and is kept near: the weapon.
    Transform* InputTarget() const;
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
    void BurnFuel(float interval);
    IKJoint* BuildChain(::Weapon& weapon, int length, bool bent);

    Template<IKJoint> _jointAndArmTemplate;
    Ref<IKManager> _ikManager;
    Ref<::Weapon> _weapon;
    int _currentFuel = 0;
    float _timeSinceLastFuelConsumption = 0.0f;
    std::shared_ptr<TremoGameKit::Core::Observer<std::shared_ptr<const WeaponData>>> _weaponDataObserver;
};
