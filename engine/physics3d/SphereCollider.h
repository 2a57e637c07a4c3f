#pragma once

#include "engine/physics3d/Collider.h"

// The radius grows with the largest scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    Shape3D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    float _radius = 0.5f;
};
