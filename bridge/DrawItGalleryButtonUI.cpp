/*
 * Decides at start whether the gallery button is shown, and runs its two endless animations. Awake
 * finds the level selector, and Start attaches the click and starts whichever animations the
 * settings and the cache call for. A click clears the balloon's stored flag, hides the balloon and
 * opens the selector.
 */
#include "bridge/DrawItGalleryButtonUI.h"

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

DrawItGalleryButtonUI::DrawItGalleryButtonUI(const View& view, std::shared_ptr<const DrawItBridgeSettings> settings)
    : _button(view.button),
      _buttonImage(view.buttonImage),
      _balloonImage(view.balloonImage),
      _settings(settings ? std::move(settings) : std::make_shared<const DrawItBridgeSettings>()) {}

void DrawItGalleryButtonUI::Awake() {
    if (Scene* scene = gameObject().scene()) _levelSelector = scene->FindObjectOfType<DrawItBridgeLevelSelectorUI>(true);
}

void DrawItGalleryButtonUI::Start() {
    if (!DrawItBridgeCacheManager::GetDrawSceneAlreadySeen()) {
        // Returning here also leaves the click unattached and both animations unstarted.
        gameObject().SetActive(false);
        return;
    }
    Ref<DrawItGalleryButtonUI> self(this);
    if (_button) _button->onClick().Add([self] {
            if (self) self->OpenLevelSelector();
        });
    if (_settings->GetExistFilledColor()) StartPulse();
    UpdateBalloon();
}

void DrawItGalleryButtonUI::StartPulse() {
    // The target is measured from the current scale, so starting again in mid-pulse would make the
    // image grow further each time.
    if (_imageAnimation.IsActive() || !_buttonImage) return;
    Transform& image = _buttonImage->transform();
    // The offset is added to all three axes: scale 1 with offset 0.1 swings between 1 and 1.1.
    const glm::vec3 to = image.localScale() + glm::vec3(_settings->GalleryButtonAnimationOffset());
    _imageAnimation = Tweens::Scale(image, to, _settings->GalleryButtonAnimationDuration())
                          .SetEase(Ease::OutSine)
                          .SetLoops(-1, LoopType::Yoyo);
}

void DrawItGalleryButtonUI::UpdateBalloon() {
    if (!_balloonImage) return;
    const bool shown = DrawItBridgeCacheManager::GetDrawGalleryButtonBalloonShow();
    _balloonImage->gameObject().SetActive(shown);
    if (shown) StartBalloonBob();
}

// Reads the balloon image unchecked; UpdateBalloon has tested it before calling.
void DrawItGalleryButtonUI::StartBalloonBob() {
    if (_balloonAnimation.IsActive()) return;
    auto* rect = _balloonImage->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const float to = rect->anchoredPosition().y + _settings->GalleryButtonBalloonAnimationOffset();
    _balloonAnimation = Tweens::AnchorPosY(*rect, to, _settings->GalleryButtonBalloonAnimationDuration())
                            .SetEase(Ease::OutSine)
                            .SetLoops(-1, LoopType::Yoyo);
}

void DrawItGalleryButtonUI::OpenLevelSelector() {
    // The flag must be cleared before UpdateBalloon, which reads it again to decide on hiding.
    DrawItBridgeCacheManager::TurnOffDrawGalleryButtonBalloonShow();
    UpdateBalloon();
    if (_levelSelector) _levelSelector->gameObject().SetActive(true);
}

void DrawItGalleryButtonUI::OnDestroy() {
    // Both tweens loop without end, so they have to be stopped here.
    _balloonAnimation.Kill();
    _imageAnimation.Kill();
}
