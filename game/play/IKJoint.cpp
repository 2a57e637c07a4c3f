/*
 * Links one arm joint to the next, fitting the segment between them, and dresses both sprites in
 * the selected weapon's skin. The skin follows the GameManager's weapon subject from Start until
 * OnDestroy.
 */
#include "game/play/IKJoint.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

void IKJoint::SetParts(const Parts& parts) {
    _arm = parts.arm;
    _armRoot = parts.armRoot;
    _nextJointSocketTransform = parts.nextJointSocketTransform;
    _armSpriteRenderer = parts.armSpriteRenderer;
    _jointSpriteRenderer = parts.jointSpriteRenderer;
}

GameObject* IKJoint::JointRendererObject() const {
    return _jointSpriteRenderer ? &_jointSpriteRenderer->gameObject() : nullptr;
}

void IKJoint::SetChildJointWithArmLocalScaleX(IKJoint* joint, float armLocalScaleX) {
    _childJoint = joint;
    if (!joint) return;
    if (_armRoot) {
        // With a joint scale of 1 and a factor of 1.5, the segment's x scale becomes 1.5. This
        // precedes the measurement below, so a socket under the arm root is measured where the
        // stretched segment ends.
        glm::vec3 scale = joint->transform().localScale();
        scale.x *= armLocalScaleX;
        _armRoot->SetLocalScale(scale);
    }
    if (!_nextJointSocketTransform) return;
    const float length = glm::distance(_nextJointSocketTransform->position(), transform().position());
    const glm::vec3 local = joint->transform().localPosition();
    joint->transform().SetLocalPosition({length, local.y, local.z});
}

void IKJoint::ScaleArm(glm::vec3 armLocalScale) {
    if (_armRoot) _armRoot->SetLocalScale(armLocalScale);
}

void IKJoint::UpdateWeapon(const WeaponData& weaponData) {
    // Without a skin the present sprites stay.
    auto skin = ObjectExtensions::GameSettings(this).GetSelectedSkinDataForWeapon(weaponData);
    if (!skin) return;
    if (_armSpriteRenderer) _armSpriteRenderer->SetSprite(skin->ArmSprite);
    if (_jointSpriteRenderer) _jointSpriteRenderer->SetSprite(skin->JointSprite);
}

void IKJoint::Start() {
    GameManager* gameManager = ObjectExtensions::GameManager(this);
    if (!gameManager) return;
    _weaponDataObserver = gameManager->WeaponDataSubject().Subscribe([this](const auto& weaponData) {
        if (weaponData) UpdateWeapon(*weaponData);
    });
}

void IKJoint::OnDestroy() {
    // The callback captures this joint, so the subscription must not outlive it.
    if (_weaponDataObserver) _weaponDataObserver->Dispose();
}
