/*
 * Interpolates camera states and their lenses field by field; t is not clamped here, so callers
 * keep it within 0..1.
 */
#include "engine/rig/CameraState.h"

#include <glm/common.hpp>

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    LensSettings out = t < 0.5f ? a : b;  // the projection kind cannot blend; it switches halfway
    // Both projections' values blend whichever is in use: sizes 5 and 10 give 7.5 at halfway.
    out.orthographicSize = glm::mix(a.orthographicSize, b.orthographicSize, t);
    out.fieldOfView = glm::mix(a.fieldOfView, b.fieldOfView, t);
    out.nearClipPlane = glm::mix(a.nearClipPlane, b.nearClipPlane, t);
    out.farClipPlane = glm::mix(a.farClipPlane, b.farClipPlane, t);
    return out;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t), LensSettings::Lerp(a.lens, b.lens, t)};
}
