#pragma once

#include "engine/physics2d/Collider2D.h"

// A rectangle of `size` around the offset, turned and scaled with the transform.
class BoxCollider2D final : public Collider2D {
public:
    glm::vec2 size() const { return _size; }
    void SetSize(glm::vec2 size);

protected:
    ConvexShape2D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    glm::vec2 _size{1.0f, 1.0f};
};
