#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Camera;

// A sprite in the world that takes clicks: a press and release of the pointer both on its
// sprite, seen through the topmost camera that draws its layer there. Presses the UI took are
// not clicks.
class SpriteButton final : public Component {
public:
    Event<>& onClick() { return _onClick; }

    void Update() override;

private:
    bool UnderPointer(glm::vec2 screenPoint) const;
    const Camera* CameraAt(glm::vec2 screenPoint) const;

    Event<> _onClick;
    bool _pressed = false;
};
