/*
 * Holds a box's full edge lengths and builds its world shape from them.
 */
#pragma once

#include "engine/physics3d/Collider.h"

class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return _size; }
    void SetSize(glm::vec3 size);

protected:
    Shape3D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    glm::vec3 _size{1.0f};
};
