#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Rect.h"

class CameraController;

// The melting scene's camera: a main camera with a brain and three virtual cameras, one per
// animator state of the rig ("FocusOnTarget" frames the picture, "FocusOnWeapon" the weapon's
// menu group, "Follow" the weapon's follow group during play).
struct CameraRigShape {
    glm::vec3 pictureCentre{0.0f};
    glm::vec3 victorySpawnPoint{0.0f};
    Rect pictureBounds{-4.0f, 0.0f, 8.0f, 8.0f};  // world rectangle every camera keeps in view
};

// Where on screen the picture is kept (viewport fractions, from the bottom left): in the menu
// between the colour jars and the PLAY button, clear of the shop below; in play under the jars.
struct CameraRigFraming {
    static constexpr Rect MenuArea{0.04f, 0.39f, 0.92f, 0.34f};
    static constexpr Rect PlayArea{0.03f, 0.08f, 0.94f, 0.64f};
    static constexpr float MenuSize = 12.0f;  // orthographic half-heights
    static constexpr float PlaySize = 10.5f;
};

CameraController* BuildCameraRig(const CameraRigShape& shape);
