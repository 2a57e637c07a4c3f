/*
 * Keeps one interstitial loaded ahead: construction starts a load, and a close reports AdClosed,
 * completes the show's stream and starts the next load. ShowInterstitial gives ShowWhen the
 * readiness, the show and the reload to choose from. Each load builds a new ad object, after
 * destroying the one before.
 */
#include "kit/ads/InterstitialAd.h"

#include "engine/core/Debug.h"
#include "kit/ads/AdsKitSettings.h"

namespace TremoGameKit::Ads {

using AdNetworkSdk::AdFormat;
using AdNetworkSdk::FullScreenAd;
using Status = InterstitialAdStatus;

InterstitialAd::InterstitialAd() { InitInterstitialAd(); }

InterstitialAd::~InterstitialAd() {
    if (_ad) _ad->Destroy();
}

void InterstitialAd::InitInterstitialAd() {
    const std::string unitId = AdsKitSettings::Instance().AdMobInterstitialAdUnitId();
    if (unitId.empty()) Debug::Log("Missing Interstitial Placement Id!");
    if (_ad) _ad->Destroy();
    LoadStarted();
    _ad = FullScreenAd::Create(AdFormat::Interstitial, unitId);
    // Handlers go on before LoadAd, so the new ad cannot report a result while it has none.
    AttachHandlers();
    SubmitLoading({AdLoadingStatus::AdLoading{}});
    _ad->LoadAd();
}

void InterstitialAd::AttachHandlers() {
    auto reload = [this] { InitInterstitialAd(); };
    FullScreenAd::Handlers on = ShowHandlers(reload);
    AddLoadHandlers(on, reload);
    on.onClosed = [this, post = Poster()] {
        post([this] {
            // The status must go out before the stream is completed; the reload comes last because
            // it destroys the ad that has just closed.
            SubmitCurrent({Status::AdClosed{}});
            CompleteCurrent();
            InitInterstitialAd();
        });
    };
    _ad->SetHandlers(std::move(on));
}

std::shared_ptr<InterstitialAd::Stream> InterstitialAd::ShowInterstitial() {
    return ShowWhen(IsIntersLoaded(), [this] { _ad->Show(); }, [this] { InitInterstitialAd(); });
}

bool InterstitialAd::IsIntersLoaded() const { return _ad && _ad->IsLoaded(); }

}  // namespace TremoGameKit::Ads
