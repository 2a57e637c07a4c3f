#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// What a camera's lens shows: orthographic size or vertical field of view, and the clip planes.
struct LensSettings {
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// Where a camera is, where it looks and through what lens.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;

    // Position and lens straight, rotation along the shorter arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};
