#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class Button;
class DrawItBridgeLevelSelectorUI;
class DrawItBridgeSettings;
class Image;

// The menu's way into the gallery. Hidden until the DrawIt scene has been opened once; it pulses
// while some colour is full, and a balloon beside it bobs until the gallery is first opened.
class DrawItGalleryButtonUI : public Component {
public:
    struct View {
        Button* button = nullptr;
        Image* buttonImage = nullptr;
        Image* balloonImage = nullptr;
    };

    DrawItGalleryButtonUI(const View& view, std::shared_ptr<const DrawItBridgeSettings> settings);

    void OpenLevelSelector();
    bool IsPulsing() const { return _imageAnimation.IsActive(); }
    bool IsBalloonBobbing() const { return _balloonAnimation.IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Image> _balloonImage;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    Ref<DrawItBridgeLevelSelectorUI> _levelSelector;
    Tween _balloonAnimation;
    Tween _imageAnimation;

    void StartPulse();
    void UpdateBalloon();
    void StartBalloonBob();
};
