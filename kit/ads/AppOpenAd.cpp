#include "kit/ads/AppOpenAd.h"

#include "kit/ads/AdsKitSettings.h"

namespace TremoGameKit::Ads {

using AdNetworkSdk::AdFormat;
using AdNetworkSdk::FullScreenAd;
using Status = AppOpenAdStatus;

AppOpenAd::AppOpenAd(Clock utcNow) : _utcNow(std::move(utcNow)) { LoadAppOpenAd(); }

AppOpenAd::~AppOpenAd() {
    std::lock_guard lock(_adMutex);
    if (_ad) _ad->Destroy();
}

void AppOpenAd::LoadAppOpenAd() {
    SubmitLoading({AdLoadingStatus::AdLoading{}});
    auto alive = this->alive();
    // The running platform's unit, portrait.
    FullScreenAd::Load(AdFormat::AppOpen, AdsKitSettings::Instance().AdMobAppOpenAdUnitId(),
                       [this, alive, post = Poster()](std::shared_ptr<FullScreenAd> ad, std::optional<AdNetworkSdk::AdError> sdkError) {
                           if (!alive.lock()) return;
                           if (sdkError) {
                               AdError error = AdError::FromLoadError(*sdkError);
                               return post([this, error] { SubmitLoading({AdLoadingStatus::AdFailedToLoad{error}}); });
                           }
                           {
                               std::lock_guard lock(_adMutex);
                               _ad = std::move(ad);
                               _loadTime = _utcNow();
                           }
                           post([this] { SubmitLoading({AdLoadingStatus::AdLoaded{}}); });
                       });
}

bool AppOpenAd::IsAdAvailable() const {
    std::lock_guard lock(_adMutex);
    if (!_ad) return false;
    return std::chrono::duration<double, std::ratio<3600>>(_utcNow() - _loadTime).count() < 4.0;
}

void AppOpenAd::ClearAd() {
    std::lock_guard lock(_adMutex);
    _ad.reset();
}

void AppOpenAd::AttachHandlers(FullScreenAd& ad) {
    auto post = Poster();
    FullScreenAd::Handlers on;
    on.onClosed = [this, post] {
        post([this] {
            SubmitCurrent({Status::AdClosed{}});
            ClearAd();
            CompleteCurrent();
            LoadAppOpenAd();
        });
    };
    on.onFailedToShow = [this, post](const AdNetworkSdk::AdError& sdkError) {
        AdError error = AdError::FromShowError(sdkError);
        post([this, error] {
            SubmitCurrent({Status::AdFailedToShow{error}});
            CompleteCurrent();
            ClearAd();
            LoadAppOpenAd();
        });
    };
    on.onOpening = [this, post] { post([this] { SubmitCurrent({Status::AdOpening{}}); }); };
    on.onImpression = [this, post] { post([this] { SubmitCurrent({Status::AdRecordImpression{}}); }); };
    on.onPaid = [this, post](const AdNetworkSdk::AdValue& value) {
        Status::PaidEvent paid{PrecisionTypeFrom(value.precision), value.valueMicros, value.currencyCode};
        post([this, paid] { SubmitCurrent({paid}); });
    };
    ad.SetHandlers(std::move(on));
}

std::shared_ptr<AppOpenAd::Stream> AppOpenAd::ShowAppOpenAd() {
    std::shared_ptr<FullScreenAd> ad;
    {
        std::lock_guard lock(_adMutex);
        ad = _ad;
    }
    return ShowWhen(
        IsAdAvailable(),
        [this, ad] {
            AttachHandlers(*ad);
            ad->Show();
        },
        [this] { LoadAppOpenAd(); });
}

}  // namespace TremoGameKit::Ads
