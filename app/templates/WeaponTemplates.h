#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/LayerMask.h"

class IKJoint;

// The player's authored parts: the two weapons and one joint with its arm segment.
//
// Every part is laid out in the chain's frame: local X runs along the arm, local Y is the world's
// depth axis (the joints turn about it), so the arm bends in the picture's plane.
namespace WeaponTemplates {

// Length of one arm segment before the weapon's own stretch.
constexpr float ArmSegmentLength = 6.5f;

// How far each weapon's flame reaches from its muzzle; the flame effects are sized to match.
constexpr float BlowtorchFlameLength = 3.0f;
constexpr float WheelOfFireFlameLength = 1.9f;

// The two weapons by the names the weapon records give them; the skins put their own sprites on
// at the weapon's start, these are what shows before.
std::vector<std::pair<std::string, Template<GameObject>>> Named(LayerMask targetLayer);
Template<IKJoint> JointAndArm();

}  // namespace WeaponTemplates
