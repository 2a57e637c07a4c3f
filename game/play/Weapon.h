#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/rig/TargetGroup.h"

class SkinData;

// The heat weapon at the end of the arm. Its flame turns towards the joystick's direction, mirrored
// into the right half, within the allowed angle.
class Weapon : public Component {
public:
    float ArmLocalScaleX() const { return _armLocalScaleX; }
    void SetArmLocalScaleX(float scale) { _armLocalScaleX = scale; }
    // Shared, not copied: the camera's groups frame exactly these lists.
    const std::shared_ptr<TargetGroup::Targets>& CameraMenuTargets() const { return _cameraMenuTargets; }
    const std::shared_ptr<TargetGroup::Targets>& CameraFollowTargets() const { return _cameraFollowTargets; }
    // The size perk's value, or the debug size in a development build that asks for it.
    float Size() const;

    void Start() final { WeaponStart(); }
    virtual void UpdateSkin(const SkinData* skinData) = 0;

    void UpdateRotationWithInput(Transform& pivotTransform) const;
    void ClampRotation(Transform& pivotTransform) const;
    void SetupRotationToDirection(Transform& pivotTransform, glm::vec2 direction) const;

protected:
    virtual void WeaponStart();
    // Menu and play turn the flame; other states leave it.
    bool FlameTurns() const;

private:
    float _armLocalScaleX = 1.0f;
    std::shared_ptr<TargetGroup::Targets> _cameraMenuTargets = std::make_shared<TargetGroup::Targets>();
    std::shared_ptr<TargetGroup::Targets> _cameraFollowTargets = std::make_shared<TargetGroup::Targets>();
};
