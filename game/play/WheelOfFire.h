/*
 * Declares a weapon that drives several guns from one pivot, with its parts handed in from
 * outside.
 */
#pragma once

#include <vector>

#include "game/play/Weapon.h"

class Gun;
class SpriteRenderer;

// A wheel of several flames that turns as one.
class WheelOfFire final : public Weapon {
public:
    // The parts are held as plain pointers and not owned, so they must outlive their use here;
    // null entries are skipped.
    void SetParts(SpriteRenderer* wheelRenderer, std::vector<Gun*> guns, Transform* pivotTransform);
    SpriteRenderer* wheelRenderer() const { return _wheelRenderer; }
    const std::vector<Gun*>& guns() const { return _guns; }
    Transform* pivotTransform() const { return _pivotTransform; }

    void UpdateSkin(const SkinData* skinData) override;
    void Update() override;

protected:
    void WeaponStart() override;

private:
    SpriteRenderer* _wheelRenderer = nullptr;
    std::vector<Gun*> _guns;
    Transform* _pivotTransform = nullptr;
};
