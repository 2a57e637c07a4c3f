#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IKJoint;
class PlayerTarget;

// Bends the joint chain so that its end reaches the aim point, by numerical gradient descent on
// each joint's yaw. Runs in every state, so the arm also settles in menus.
class IKManager final : public Component {
public:
    IKJoint* RootJoint() const { return _rootJoint.get(); }
    IKJoint* EndJoint() const { return _endJoint.get(); }
    ::PlayerTarget* PlayerTarget() const { return _playerTarget.get(); }
    void SetRootJoint(IKJoint* joint) { _rootJoint = joint; }
    void SetEndJoint(IKJoint* joint) { _endJoint = joint; }
    void SetPlayerTarget(::PlayerTarget* playerTarget) { _playerTarget = playerTarget; }

    void Update() override;

private:
    // Change of the end's distance to the aim point per degree of this joint's yaw.
    float CalculateSlope(IKJoint& joint) const;
    float DistanceToTarget() const;

    Ref<IKJoint> _rootJoint;
    Ref<IKJoint> _endJoint;
    Ref<::PlayerTarget> _playerTarget;
    float _threshold = 0.05f;
    float _rate = 5.0f;
    int _steps = 24;
};
