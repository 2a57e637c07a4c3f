#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps an object above and ahead of a target, turning with it only on the chosen axes.
class Follow : public Component {
public:
    void SetTarget(GameObject* target);
    void SetOffset(glm::vec3 offset) { _offset = offset; }
    void SetRotateAxes(bool x, bool y, bool z) { _rotateX = x, _rotateY = y, _rotateZ = z; }

    void Update() override;

private:
    Ref<GameObject> _target;
    glm::vec3 _offset{0.0f};
    bool _rotateX = false;
    bool _rotateY = false;
    bool _rotateZ = false;
};
