#pragma once

#include <string>

#include "engine/core/Component.h"

// Plays its object's animation when the world button of its child "Button" is clicked.
class EnvironmentButtons final : public Component {
public:
    // The animator state that holds the animation.
    std::string animationState = "Play";

    void Start() override;
};
