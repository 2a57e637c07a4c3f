#pragma once

#include "engine/physics2d/Collider2D.h"

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium of `size` around the offset: round ends along `direction`. When the long side is
// shorter than the short one it is a circle.
class CapsuleCollider2D final : public Collider2D {
public:
    glm::vec2 size() const { return _size; }
    void SetSize(glm::vec2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    // The capsule of `size` and `direction` around `centre`, in world space; `axisX` and `axisY`
    // are where its local axes point, scale included.
    static ConvexShape2D Shape(glm::vec2 centre, glm::vec2 size, CapsuleDirection2D direction, glm::vec2 axisX,
                               glm::vec2 axisY);

protected:
    ConvexShape2D BuildWorldShape(const glm::mat4& localToWorld) const override;

private:
    glm::vec2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};
