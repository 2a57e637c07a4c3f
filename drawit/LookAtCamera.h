#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class Camera;

// Turns its object towards the main camera every frame (the counter above the character).
class LookAtCamera : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Camera> _camera;
};
