#pragma once

#include "engine/core/Component.h"

// What the follow camera tracks: the character's place on the ground, while play lasts.
class DrawItCameraTarget : public Component {
public:
    void Update() override;
};
