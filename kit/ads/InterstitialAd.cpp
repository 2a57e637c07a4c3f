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
    AttachHandlers();
    SubmitLoading({AdLoadingStatus::AdLoading{}});
    _ad->LoadAd();
}

void InterstitialAd::AttachHandlers() {
    auto post = Poster();
    FullScreenAd::Handlers on;
    on.onLoaded = [this, post] {
        post([this] {
            LoadSucceeded();
            SubmitLoading({AdLoadingStatus::AdLoaded{}});
        });
    };
    on.onFailedToLoad = [this, post](const AdNetworkSdk::AdError& sdkError) {
        AdError error = AdError::FromLoadError(sdkError);
        post([this, error] {
            SubmitLoading({AdLoadingStatus::AdFailedToLoad{error}});
            RetryLater([this] { InitInterstitialAd(); });
        });
    };
    on.onOpening = [this, post] { post([this] { SubmitCurrent({Status::AdOpening{}}); }); };
    on.onImpression = [this, post] { post([this] { SubmitCurrent({Status::AdRecordImpression{}}); }); };
    on.onPaid = [this, post](const AdNetworkSdk::AdValue& value) {
        Status::PaidEvent paid{PrecisionTypeFrom(value.precision), value.valueMicros, value.currencyCode};
        post([this, paid] { SubmitCurrent({paid}); });
    };
    on.onClosed = [this, post] {
        post([this] {
            SubmitCurrent({Status::AdClosed{}});
            CompleteCurrent();
            InitInterstitialAd();
        });
    };
    on.onFailedToShow = [this, post](const AdNetworkSdk::AdError& sdkError) {
        AdError error = AdError::FromShowError(sdkError);
        post([this, error] {
            SubmitCurrent({Status::AdFailedToShow{error}});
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
