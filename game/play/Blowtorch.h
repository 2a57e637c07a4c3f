/*
 * Declares a weapon that adds a gun and a turning pivot to the base weapon's start, update and
 * skin steps.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/play/Weapon.h"

class Gun;

// A weapon with one flame.
class Blowtorch final : public Weapon {
public:
    void SetParts(Gun* gun, Transform* pivotTransform);
    Gun* gun() const { return _gun; }
    Transform* pivotTransform() const { return _pivotTransform; }

    void UpdateSkin(const SkinData* skinData) override;
    void Update() override;

protected:
    void WeaponStart() override;

private:
    // Borrowed pointers: nothing here deletes them.
    Gun* _gun = nullptr;
    Transform* _pivotTransform = nullptr;
};
