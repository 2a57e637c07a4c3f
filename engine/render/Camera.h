#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Looks along its transform's forward (+z), y up. Orthographic cameras show `orthographicSize`
// world units above and below the centre; perspective ones `fieldOfView` degrees vertically.
// Viewport points are [0, 1] over the camera's rect with (0, 0) bottom-left; screen points are
// pixels with (0, 0) bottom-left; the z of both is the distance in front of the camera.
class Texture2D;

class Camera final : public Component {
public:
    // The first enabled camera tagged "MainCamera"; when none is tagged, the first enabled camera.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // the viewport, normalised over the screen
    float depth = 0.0f;     // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // GameObject layers drawn

    // Draws into `texture` (a TextureFormat::RenderTarget) instead of the screen, before the
    // screen's cameras; its pixel rect is then the texture's. Such a camera is never `main()` and
    // takes no clicks. A texture of another format is refused with a warning.
    void SetTargetTexture(std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<Texture2D>& targetTexture() const { return _targetTexture; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;  // view space looks down -z
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Texture2D> _targetTexture;
};
