/*
 * Turns the joints from root to end in small steps, measuring after each turn, so every joint
 * corrects what the earlier ones left.
 */
#include "game/play/IKManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/play/IKJoint.h"
#include "game/play/PlayerTarget.h"

namespace {
constexpr float kSlopeProbeDegrees = 0.01f;
}

void IKManager::Update() {
    if (!_rootJoint || !_endJoint || !_playerTarget) return;
    for (int step = 0; step < _steps; ++step) {
        if (DistanceToTarget() <= _threshold) continue;
        for (IKJoint* joint = _rootJoint.get(); joint; joint = joint->GetChild()) {
            const float slope = CalculateSlope(*joint);
            joint->transform().Rotate({0.0f, -slope * _rate, 0.0f});
        }
    }
}

// Probes by turning the joint and back. If 0.01 degrees adds 0.001 to the distance, the slope is
// 0.1, and a rate of 5 turns the joint by -0.5 degrees.
float IKManager::CalculateSlope(IKJoint& joint) const {
    const float before = DistanceToTarget();
    joint.transform().Rotate({0.0f, kSlopeProbeDegrees, 0.0f});
    const float after = DistanceToTarget();
    joint.transform().Rotate({0.0f, -kSlopeProbeDegrees, 0.0f});
    return (after - before) / kSlopeProbeDegrees;
}

float IKManager::DistanceToTarget() const {
    return glm::distance(_endJoint->transform().position(), _playerTarget->transform().position());
}
