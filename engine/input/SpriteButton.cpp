/*
 * Makes a sprite clickable by testing the pointer against its world box at the press and again at
 * the release. The first result waits in `_pressed` until the pointer goes up.
 */
#include "engine/input/SpriteButton.h"


#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void SpriteButton::Update() {
    // Handled before the release, so a tap that starts and ends in one frame can still click.
    if (Input::GetPointerDown()) _pressed = !Input::pressTakenByUI() && UnderPointer(Input::pointerPosition());
    if (!Input::GetPointerUp()) return;
    const bool click = _pressed && !Input::pressTakenByUI() && UnderPointer(Input::pointerPosition());
    _pressed = false;
    if (click) _onClick.Invoke();
}

const Camera* SpriteButton::CameraAt(glm::vec2 screenPoint) const {
    const Camera* top = nullptr;
    for (const Camera* camera : Camera::allCameras()) {
        // Skips cameras that render into a texture or whose mask leaves out this object's layer.
        if (camera->targetTexture() || !(camera->cullingMask >> gameObject().layer() & 1u)) continue;
        if (!camera->pixelRect().Contains(screenPoint)) continue;
        // On equal depth the later camera in the list wins.
        if (!top || camera->depth >= top->depth) top = camera;
    }
    return top;
}

bool SpriteButton::UnderPointer(glm::vec2 screenPoint) const {
    const auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    const Camera* camera = CameraAt(screenPoint);
    if (!sprite || !camera) return false;
    const float depth = transform().position().z - camera->transform().position().z;
    const glm::vec3 world = camera->ScreenToWorldPoint({screenPoint, depth});
    const Bounds bounds = sprite->bounds();
    return world.x >= bounds.min().x && world.x <= bounds.max().x && world.y >= bounds.min().y &&
           world.y <= bounds.max().y;
}
