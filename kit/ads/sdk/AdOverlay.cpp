/*
 * Puts a full-screen ad over the game and runs it until the player closes it. ScriptFor turns the
 * settings into timings, the caller adds its callbacks, and Open builds the canvas and hands the
 * script to the component. From then on Update adds up unscaled time, reports a finished video
 * once, and has Refresh bring the button, bar and text in line with that clock. Close reports and
 * destroys the overlay, while a count shared by all overlays decides when game time stops and
 * resumes.
 */
#include "kit/ads/sdk/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ads/sdk/AdCanvas.h"
#include "kit/core/UIExtensions.h"

namespace AdNetworkSdk {

namespace {

constexpr Color kBackdrop{0.04f, 0.05f, 0.10f, 0.96f};
constexpr Color kBadge{1.0f, 0.80f, 0.16f, 1.0f};
constexpr Color kInk{0.13f, 0.14f, 0.24f, 1.0f};
constexpr Color kBar{0.58f, 0.34f, 0.92f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};

// The countdown, bar and button go back through the references for Refresh to drive. The bar is
// made only for a video; otherwise progress stays empty and Refresh skips it.
void Build(Transform& root, const Creative* creative, bool video, Ref<Text>& countdown, Ref<Image>& progress,
           Ref<GameObject>& closeButton) {
    AdCanvas::Shape(*AdCanvas::Fill("Backdrop", root), kBackdrop, 0.0f);  // also stops presses reaching the game
    RectTransform* card = AdCanvas::Place("Creative", root, kCentre, {940, 1400}, {0, 40});
    if (creative) AdCanvas::Picture(*card, creative->Texture);
    else AdCanvas::Shape(*card, kBar, 40.0f);
    if (creative && !creative->Headline.empty())
        AdCanvas::Label(*AdCanvas::Place("Headline", root, kBottom, {940, 120}, {0, 150}), creative->Headline, 64.0f);
    RectTransform* badge = AdCanvas::Place("AdBadge", root, kTopLeft, {120, 70}, {36, -40});
    AdCanvas::Shape(*badge, kBadge, 16.0f);
    AdCanvas::Label(*AdCanvas::Fill("Text", badge->transform(), 6.0f), "Ad", 48.0f, kInk);
    countdown = AdCanvas::Label(*AdCanvas::Place("Countdown", root, kTopRight, {520, 90}, {-170, -40}), "", 52.0f);
    countdown->SetAlignment(TextAnchor::MiddleRight);
    RectTransform* close = AdCanvas::Place("CloseButton", root, kTopRight, {110, 110}, {-36, -30});
    AdCanvas::Shape(*close, {1, 1, 1, 0.9f}, 55.0f);
    close->gameObject().AddComponent<Button>();
    AdCanvas::Label(*AdCanvas::Fill("X", close->transform(), 14.0f), "X", 64.0f, kInk);
    closeButton = &close->gameObject();
    if (!video) return;
    RectTransform* track = AdCanvas::Place("VideoTrack", root, kBottom, {940, 24}, {0, 90});
    AdCanvas::Shape(*track, {1, 1, 1, 0.25f}, 12.0f);
    RectTransform* fill = AdCanvas::Fill("VideoProgress", track->transform());
    Image* bar = AdCanvas::Shape(*fill, kBar, 12.0f);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    progress = bar;
}

// Rounds up so that 0 shows only once the time is over: 4.2 gives "5". Clamping first keeps an
// overrun from showing as a negative number.
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds)))); }

}  // namespace

AdOverlay::Script AdOverlay::ScriptFor(AdFormat format, const AdNetworkSettings& settings) {
    Script script;
    script.format = format;
    const bool video = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    // Zero seconds is what marks the ad as not a video. With the default settings a rewarded ad
    // runs 15 seconds and can be closed after 5, so closing it at 6 forfeits the reward.
    script.videoSeconds = video ? settings.RewardedVideoSeconds : 0.0f;
    script.closeAfterSeconds = video ? settings.RewardedCloseAfterSeconds : settings.InterstitialCloseAfterSeconds;
    return script;
}

AdOverlay* AdOverlay::Open(const Creative* creative, Script script) {
    // Read here because the script is moved into the component below.
    const bool video = script.videoSeconds > 0.0f;
    Canvas* canvas = AdCanvas::Make("AdOverlay", 0, 1080.0f);
    // Above every canvas there is, the banner's too.
    canvas->SetSortingOrder(TremoGameKit::Extensions::UIExtensions::GetLargerSortOrderInScene(*canvas) + 1);
    auto* overlay = canvas->gameObject().AddComponent<AdOverlay>(std::move(script));
    Build(canvas->transform(), creative, video, overlay->_countdown, overlay->_progress, overlay->_closeButton);
    Ref<AdOverlay> self(overlay);
    overlay->_closeButton->GetComponent<Button>()->onClick().Add([self] {
        if (self) self->Close();
    });
    // Sets the button and text before the first Update, so a close button that is not due yet does
    // not start out visible.
    overlay->Refresh();
    return overlay;
}

void AdOverlay::Awake() {
    // The first overlay stops time and the last one to go resumes it, so with two open, closing
    // one leaves the game standing still.
    if (_openCount++ == 0) Time::Stop(TimeStopReason::FullScreenAd);
}

void AdOverlay::OnDestroy() {
    if (--_openCount == 0) Time::Resume(TimeStopReason::FullScreenAd);
}

void AdOverlay::Update() {
    if (_closed) return;
    _elapsed += Time::unscaledDeltaTime();
    if (isVideo() && !_watched && _elapsed >= _script.videoSeconds) {
        _watched = true;
        if (_script.onWatched) _script.onWatched();
    }
    Refresh();
}

void AdOverlay::Refresh() {
    const bool closable = CanClose();
    if (_closeButton) _closeButton->SetActive(closable);
    if (_progress) _progress->SetFillAmount(std::min(1.0f, _elapsed / _script.videoSeconds));
    if (!_countdown) return;
    if (isVideo()) _countdown->SetText(_watched ? "Reward earned" : "Reward in " + Seconds(_script.videoSeconds - _elapsed));
    else _countdown->SetText(closable ? "" : "Close in " + Seconds(_script.closeAfterSeconds - _elapsed));
}

void AdOverlay::Close() {
    if (_closed || !CanClose()) return;
    // Set before the callback, so that a Close made from inside it returns at once.
    _closed = true;
    if (_script.onClosed) _script.onClosed();
    Object::Destroy(&gameObject());
}

}  // namespace AdNetworkSdk
