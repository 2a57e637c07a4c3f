#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/core/Observer.h"

class SpriteRenderer;
class WeaponData;

// One joint of the arm with the segment that leads to the next joint. It wears the arm and joint
// sprites of the selected weapon's skin.
class IKJoint final : public Component {
public:
    struct Parts {
        GameObject* arm = nullptr;
        Transform* armRoot = nullptr;
        Transform* nextJointSocketTransform = nullptr;
        SpriteRenderer* armSpriteRenderer = nullptr;
        SpriteRenderer* jointSpriteRenderer = nullptr;
    };
    void SetParts(const Parts& parts);

    GameObject* Arm() const { return _arm; }
    GameObject* JointRendererObject() const;
    IKJoint* GetChild() const { return _childJoint.get(); }
    SpriteRenderer* armSpriteRenderer() const { return _armSpriteRenderer; }
    SpriteRenderer* jointSpriteRenderer() const { return _jointSpriteRenderer; }

    // `joint` becomes the next one and sits at the far end of this joint's segment, which takes
    // the joint's scale stretched by `armLocalScaleX`.
    void SetChildJointWithArmLocalScaleX(IKJoint* joint, float armLocalScaleX);
    void ScaleArm(glm::vec3 armLocalScale);
    void UpdateWeapon(const WeaponData& weaponData);

    void Start() override;
    void OnDestroy() override;

private:
    GameObject* _arm = nullptr;
    Transform* _armRoot = nullptr;
    Transform* _nextJointSocketTransform = nullptr;
    SpriteRenderer* _armSpriteRenderer = nullptr;
    SpriteRenderer* _jointSpriteRenderer = nullptr;
    Ref<IKJoint> _childJoint;
    std::shared_ptr<TremoGameKit::Core::Observer<std::shared_ptr<const WeaponData>>> _weaponDataObserver;
};
