/*
 * Updates the bar whenever health changes and turns it with the camera each frame.
 */
#include "game/ui/HealthBar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/play/Health.h"

void HealthBar::Awake() {
    _camera = Camera::main();
    // This stops only the turning; the health subscription below is still made, so a bar that does
    // not face the camera keeps its fill current.
    if (!_settings.faceCamera) SetUpdateEnabled(false);
    if (!_health) {
        Debug::LogWarning("Health component missing");
        SetUpdateEnabled(false);
        return;
    }
    Ref<HealthBar> self(this);
    _health->OnHealthChanged().Add([self] {
        if (self) self->OnHealthChanged();
    });
}

void HealthBar::OnHealthChanged() {
    if (!_hpForegroundImage) {
        Debug::LogError("Missing HP Foreground Image");
        return;
    }
    const float share = _health->CurrentHp() / _health->Hp();
    // Each end has its own switch. With the defaults, a share of 1 or 0.4 is shown and a share of
    // 0 hides the root.
    const bool shown = (share < 1.0f || _settings.showWhenFullHp) && (_settings.showWhenNoHp || share > 0.0f);
    if (_rootObject) _rootObject->SetActive(shown);
    _hpForegroundImage->SetFillAmount(share);
}

void HealthBar::Update() {
    // Looking along the camera's forward with its up is exactly the camera's own rotation.
    if (_camera) transform().SetRotation(_camera->transform().rotation());
}
