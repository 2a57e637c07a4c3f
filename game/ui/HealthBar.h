/*
 * Declares a bar that follows a health component through its change event and uses the per-frame
 * update only to face the camera.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/play/Health.h"

// A hit-point bar over a target, turned to face the camera.
class HealthBar : public Component {
public:
    // The two show switches matter only at the ends of the range; a partly filled bar is shown
    // whatever they say.
    struct Settings {
        bool faceCamera = true;
        bool showWhenFullHp = true;
        bool showWhenNoHp = false;
    };

    HealthBar(Health* health, Image* hpForegroundImage, GameObject* rootObject, Settings settings)
        : _health(health), _hpForegroundImage(hpForegroundImage), _rootObject(rootObject), _settings(settings) {}

    void Awake() override;
    void Update() override;

private:
    void OnHealthChanged();

    Ref<Health> _health;
    Ref<Image> _hpForegroundImage;
    Ref<GameObject> _rootObject;
    Settings _settings;
    Ref<Camera> _camera;
};
