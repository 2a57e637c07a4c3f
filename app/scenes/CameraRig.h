#pragma once

#include <glm/vec3.hpp>

class CameraController;

// The melting scene's camera: a main camera with a brain and three virtual cameras, one per
// animator state of the rig ("FocusOnTarget" frames the picture, "FocusOnWeapon" the weapon's
// menu group, "Follow" the weapon's follow group during play).
struct CameraRigShape {
    glm::vec3 pictureCentre{0.0f};
    float pictureFraming = 9.6f;  // orthographic half-height that shows the picture and the arm
    glm::vec3 victorySpawnPoint{0.0f};
};

CameraController* BuildCameraRig(const CameraRigShape& shape);
