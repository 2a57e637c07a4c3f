#pragma once

#include "engine/physics2d/Collider2D.h"

// A circle around the offset; the radius grows with the larger of the X and Y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    ConvexShape2D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    float _radius = 0.5f;
};
