/*
 * Paints one gallery picture from its saved tiles and switches the cell between its open, locked
 * and placeholder looks. Setup stores the level and its progress, then repaints; UnlockLevel saves
 * the unlock and runs Setup again on the same data, so the picture and the lock parts change
 * together. ShowVideoAds leads to UnlockLevel only after an ad closed with a reward. Parts of the
 * view may be absent, so each is tested before use.
 */
#include "bridge/DrawItBridgeLevelCell.h"

#include <string>

#include "drawit/DrawItLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/flow/CacheManager.h"

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Tiles are keyed by x and y joined with an underscore: x = 3, y = 12 looks up "3_12". A null
// progress or a tile without an entry counts as not filled.
bool IsFilled(const DrawItBridgeLevelCell::Progress* progress, int x, int y) {
    if (!progress) return false;
    const FloorData* tile = progress->TryGetValue(std::to_string(x) + "_" + std::to_string(y));
    return tile && tile->IsUnlocked;
}

}  // namespace

DrawItBridgeLevelCell::DrawItBridgeLevelCell(const View& view)
    : _button(view.button),
      _unlockedBackgroundImage(view.unlockedBackgroundImage),
      _lockedBackgroundImage(view.lockedBackgroundImage),
      _image(view.image),
      _lockImage(view.lockImage),
      _unlockButton(view.unlockButton) {}

// Each call builds a new texture and leaves the source untouched, so the grey version never spoils
// the level's own picture. A null progress gives an entirely grey one.
std::shared_ptr<Texture2D> DrawItBridgeLevelCell::ProgressPicture(const Texture2D& source, const Progress* progress) {
    auto picture = std::make_shared<Texture2D>(source.width(), source.height());
    for (int i = 0; i < source.width(); ++i)
        for (int j = 0; j < source.height(); ++j) {
            const Color pixel = source.GetPixel(i, j);
            if (IsFilled(progress, i, j)) {
                picture->SetPixel(i, j, pixel);
                continue;
            }
            // The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes 0.3
            // in all three channels.
            const float l = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
            picture->SetPixel(i, j, Color{l, l, l, pixel.a});
        }
    picture->Apply();
    return picture;
}

// Pixels with zero alpha are passed over, so a picture without a visible pixel counts as finished.
// Without a level or its texture the answer is false.
bool DrawItBridgeLevelCell::IsFinished() const {
    if (!_levelData || !_levelData->Texture) return false;
    const Texture2D& picture = *_levelData->Texture;
    for (int i = 0; i < picture.width(); ++i)
        for (int j = 0; j < picture.height(); ++j)
            if (picture.GetPixel(i, j).a > 0.0f && !IsFilled(_progress.get(), i, j)) return false;
    return true;
}

void DrawItBridgeLevelCell::ShowPicture(const Texture2D& source, const Progress* progress) {
    if (!_image) return;
    _image->SetSprite(Sprite::Create(ProgressPicture(source, progress)));
}

// Anchors on opposite corners tie the image to the size of its parent.
void DrawItBridgeLevelCell::StretchImage() {
    if (!_image) return;
    auto* rect = _image->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
}

void DrawItBridgeLevelCell::Setup(std::shared_ptr<const DrawItLevelData> levelData, std::shared_ptr<const Progress> progress,
                                  bool isLocked) {
    _levelData = std::move(levelData);
    _progress = std::move(progress);
    // The new data is already stored here, but a null level leaves the look of the cell as it was.
    if (!_levelData) return;
    const std::shared_ptr<Sprite> source = isLocked ? _levelData->DisabledSprite() : _levelData->Sprite();
    if (source && source->texture()) ShowPicture(*source->texture(), _progress.get());
    if (_button) _button->SetInteractable(!isLocked);
    if (_unlockButton) _unlockButton->gameObject().SetActive(isLocked);
    Show(_unlockedBackgroundImage, !isLocked);
    Show(_lockedBackgroundImage, isLocked);
    Show(_lockImage, isLocked);
    if (isLocked) StretchImage();
}

// No level is stored here, and the null progress turns the whole picture grey. Both buttons are
// shut off, since there is nothing to open or unlock.
void DrawItBridgeLevelCell::SetupWithTemporaryContent(const std::shared_ptr<Sprite>& sprite) {
    if (sprite && sprite->texture()) ShowPicture(*sprite->texture(), nullptr);
    if (_button) _button->SetInteractable(false);
    if (_unlockButton) _unlockButton->gameObject().SetActive(false);
    Show(_unlockedBackgroundImage, false);
    Show(_lockedBackgroundImage, true);
    Show(_lockImage, true);
    StretchImage();
}

void DrawItBridgeLevelCell::ShowVideoAds() {
    AdsManager* ads = AdsManager::Instance();
    auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::UNLOCK_DRAWIT_LEVEL, "unlockDrawItLevel") : nullptr;
    if (!stream) return;
    // The previous subscription ends before it is replaced, so the cell listens to one ad at a
    // time. When no stream came back, the return above has left the old one in place.
    if (_adsObserver) _adsObserver->Dispose();
    Ref<DrawItBridgeLevelCell> self(this);
    _adsObserver = stream->Subscribe([self](const TremoGameKit::Ads::RewardedAdStatus& status) {
        const auto* closed = status.As<TremoGameKit::Ads::RewardedAdStatus::AdClosed>();
        if (!self || !closed || !closed->Status.IsClosedWithReward()) return;
        AnalyticsEvent::RewardReceived::Build("unlockDrawItLevel").Log();
        self->UnlockLevel();
    });
}

void DrawItBridgeLevelCell::UnlockLevel() {
    if (_unlockButton) _unlockButton->gameObject().SetActive(false);
    if (!_levelData) return;
    CacheManager::SaveDrawItLevel(std::string(DrawItLevelIdName(_levelData->Id)));
    // Setup takes both pointers by value, so handing it the cell's own members loses nothing when
    // it moves them back.
    Setup(_levelData, _progress, false);
}

// A reward that arrives after the gallery is gone must not reach this cell.
void DrawItBridgeLevelCell::OnDestroy() {
    if (_adsObserver) _adsObserver->Dispose();
    _adsObserver.reset();
}
