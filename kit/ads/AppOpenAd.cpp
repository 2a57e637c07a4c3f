/*
 * Keeps one app-open ad loaded ahead of need and shows it while it is fresh. The constructor
 * starts the first load; the SDK's callback stores the ad with its load time under _adMutex, then
 * reports on the loading stream. A show goes through ShowWhen, and both its close and its failure
 * drop the ad and start the next load.
 */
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
                           if (!sdkError) {
                               // Ad and time change under one lock, so IsAdAvailable can't pair a
                               // new ad with an old time.
                               std::lock_guard lock(_adMutex);
                               _ad = std::move(ad);
                               _loadTime = _utcNow();
                           }
                           ReportLoad(post, sdkError);
                       });
}

bool AppOpenAd::IsAdAvailable() const {
    std::lock_guard lock(_adMutex);
    if (!_ad) return false;
    // Age is in fractional hours: 3 h 59 min is about 3.98 and passes, exactly 4 h does not.
    return std::chrono::duration<double, std::ratio<3600>>(_utcNow() - _loadTime).count() < 4.0;
}

void AppOpenAd::ClearAd() {
    std::lock_guard lock(_adMutex);
    _ad.reset();
}

void AppOpenAd::AttachHandlers(FullScreenAd& ad) {
    FullScreenAd::Handlers on = ShowHandlers([this] {
        ClearAd();
        LoadAppOpenAd();
    });
    // The ad is let go before the stream ends, so a listener asking again finds none.
    on.onClosed = [this, post = Poster()] {
        post([this] {
            SubmitCurrent({Status::AdClosed{}});
            ClearAd();
            CompleteCurrent();
            LoadAppOpenAd();
        });
    };
    ad.SetHandlers(std::move(on));
}

std::shared_ptr<AppOpenAd::Stream> AppOpenAd::ShowAppOpenAd() {
    std::shared_ptr<FullScreenAd> ad;
    {
        // The copy shares ownership, so the ad outlives a ClearAd or a new load that changes _ad
        // during the show.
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
