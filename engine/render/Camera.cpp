/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling a camera inserts it into a shared list by depth, disabling takes it out, and main()
 * searches that list. The conversions meet in pixelRect(), measured in the target texture's pixels
 * or in the screen's content area, so aspect and projection follow whatever the camera draws into.
 * Matrices are rebuilt from the transform and the fields on each call, so a changed field takes
 * effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace {

// Holds plain pointers without owning them, so a camera has to leave through OnDisable before it
// is destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    Camera* firstEnabled = nullptr;
    for (Camera* camera : Registry()) {
        // A camera drawing into a texture is passed over even when it carries the tag.
        if (camera->_targetTexture) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        // The list is in depth order, so the fallback is the camera with the lowest depth.
        if (!firstEnabled) firstEnabled = camera;
    }
    return firstEnabled;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() {
    auto& cameras = Registry();
    // upper_bound lands after equal depths, so ties keep the order of enabling: with depths 0, 0,
    // 1 a new 0 goes to index 2.
    cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), this,
                                    [](const Camera* a, const Camera* b) { return a->depth < b->depth; }),
                   this);
}

void Camera::OnDisable() { std::erase(Registry(), this); }

void Camera::SetTargetTexture(std::shared_ptr<Texture2D> texture) {
    // A null texture skips this check and puts the camera back on the screen.
    if (texture && !texture->isRenderTarget()) {
        Debug::LogWarning(fmt::format("Camera '{}': texture '{}' is not a render target; the camera keeps drawing to "
                                      "the screen", gameObject().name(), texture->name()));
        return;
    }
    _targetTexture = std::move(texture);
}

Rect Camera::pixelRect() const {
    const Rect clipped = rect.Intersection(Rect(0, 0, 1, 1));
    if (_targetTexture) {
        const float w = static_cast<float>(_targetTexture->width()), h = static_cast<float>(_targetTexture->height());
        return {clipped.x * w, clipped.y * h, clipped.width * w, clipped.height * h};
    }
    // The viewport spans the content area: a band the screen reserves (a banner) is left free.
    const Rect area = Screen::contentArea();
    // With a content area at y 100 and 800 high, a rect starting at y 0.5 begins at pixel 500.
    return {area.x + clipped.x * area.width, area.y + clipped.y * area.height, clipped.width * area.width,
            clipped.height * area.height};
}

// At least 1, so that aspect() does not divide by zero when the rect is empty.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The transform's scale is left out, so a scaled object does not stretch its camera's view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The world looks along +z, view space along -z: flip z after the inverse.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // A size of 5 on a 540 × 960 viewport has aspect 0.5625 and a half width of 2.8125.
        const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // Straight to view space (no inverse projection): x and y scale with the distance in perspective.
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    float halfHeight = orthographicSize;
    // The half height seen at that distance: 10 units away with a 60 degree view it is 10 × tan
    // 30°, about 5.77.
    if (!orthographic) halfHeight = viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec4 view(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, -viewport.z, 1.0f);
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * view);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
