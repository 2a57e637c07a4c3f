#pragma once

#include "engine/physics3d/Collider.h"

// Round ends along `direction` (0 = X, 1 = Y, 2 = Z); `height` counts the ends, so a height below
// twice the radius is a sphere.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

protected:
    Shape3D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};
