/*
 * Caches the main camera and looks it up again whenever the reference is empty.
 */
#include "drawit/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void LookAtCamera::Awake() { _camera = Camera::main(); }

void LookAtCamera::Update() {
    if (!_camera) _camera = Camera::main();
    if (_camera) transform().LookAt(_camera->transform().position());
}
