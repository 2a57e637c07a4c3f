/*
 * Places its object relative to the target each update, then copies the chosen angles.
 */
#include "drawit/Follow.h"

#include "engine/core/GameObject.h"

void Follow::SetTarget(GameObject* target) { _target = target; }

void Follow::Update() {
    if (!_target) return;
    const Transform& target = _target->transform();
    // Height follows the world's y axis, while z follows the target's facing.
    transform().SetPosition(target.position() + glm::vec3(0.0f, _offset.y, 0.0f) + _offset.z * target.forward());
    const glm::vec3 own = transform().eulerAngles(), theirs = target.eulerAngles();
    transform().SetEulerAngles({_rotateX ? theirs.x : own.x, _rotateY ? theirs.y : own.y, _rotateZ ? theirs.z : own.z});
}
