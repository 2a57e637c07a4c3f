/*
 * Builds a new view for each show request and reports on two kinds of stream: one per request for
 * opening, closing and payment, and one shared by all requests for loading. A show opens its
 * stream first, then replaces the old view, attaches handlers and loads. The handlers capture the
 * streams, not the banner object, and hand their reports over through MainThreadHandoff.
 */
#include "kit/ads/BannerAd.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "kit/ads/AdsKitSettings.h"

namespace TremoGameKit::Ads {

using SdkSize = AdNetworkSdk::AdSize;

namespace {

SdkSize SizeFor(AdSize adSize, int padding) {
    // Only the adaptive sizes use this width: a screen 1080 wide with padding 40 gives them 1040.
    const int width = Screen::width() - padding;
    switch (adSize) {
        case AdSize::MEDIUM_RECTANGLE: return SdkSize::MediumRectangle();
        case AdSize::LEADERBOARDS: return SdkSize::Leaderboard();
        case AdSize::SMART_BANNER: return SdkSize::SmartBanner();
        case AdSize::ADAPTIVE_PORTRAIT: return SdkSize::AnchoredAdaptive(width, false);
        case AdSize::ADAPTIVE_LANDSCAPE: return SdkSize::AnchoredAdaptive(width, true);
        // A square screen counts as portrait, since the test is strict.
        case AdSize::ADAPTIVE_CURRENT_ORIENTATION: return SdkSize::AnchoredAdaptive(width, Screen::width() > Screen::height());
        default: return SdkSize::Banner();
    }
}

AdNetworkSdk::AdPosition SdkPosition(AdPosition position) {
    // Converted by number, so 0 to 6 must mean the same place in both enums; a value outside that
    // range becomes Bottom.
    const int value = static_cast<int>(position);
    return value >= 0 && value <= 6 ? static_cast<AdNetworkSdk::AdPosition>(value) : AdNetworkSdk::AdPosition::Bottom;
}

}  // namespace

BannerAd::~BannerAd() {
    if (_ad) _ad->Destroy();
}

// Ends the previous request's stream so its listeners aren't left waiting. It must run before
// BuildView, because AttachHandlers captures _subject.
void BannerAd::StartRequest() {
    if (_subject) _subject->Complete();
    _subject = std::make_shared<Core::PublishSubject<BannerAdStatus>>(1);
}

std::shared_ptr<BannerAd::Stream> BannerAd::ShowBanner(AdSize adSize, AdPosition position, int padding) {
    StartRequest();
    const SdkSize size = SizeFor(adSize, padding);
    _loadingSubject->Submit({AdLoadingStatus::AdLoading{}});
    BuildView(size, position);
    return _subject;
}

std::shared_ptr<BannerAd::Stream> BannerAd::ShowBanner(int width, int height, AdPosition position) {
    StartRequest();
    BuildView({width, height}, position);
    return _subject;
}

void BannerAd::BuildView(SdkSize size, AdPosition position) {
    const std::string unitId = AdsKitSettings::Instance().AdMobBannerAdUnitId();
    // An empty identifier is only logged; the view is still created and asked to load.
    if (unitId.empty()) Debug::Log("Missing Banner Placement Id!");
    if (_ad) {
        _ad->Destroy();
        _ad.reset();
    }
    _ad = AdNetworkSdk::BannerView::Create(unitId, size, SdkPosition(position));
    AttachHandlers(*_ad);
    _ad->LoadAd();
}

void BannerAd::AttachHandlers(AdNetworkSdk::BannerView& view) {
    // The stream of the request that built this view: a later request's view reports to its own.
    std::weak_ptr<Core::PublishSubject<BannerAdStatus>> subject = _subject;
    auto loading = _loadingSubject;
    auto alive = _handoff.alive();
    AdNetworkSdk::BannerView::Handlers on;
    on.onLoaded = [alive, loading] { MainThreadHandoff::Post(alive, [loading] { loading->Submit({AdLoadingStatus::AdLoaded{}}); }); };
    on.onFailedToLoad = [alive, loading](const AdNetworkSdk::AdError& sdkError) {
        // Copied here because sdkError is a reference, while the posted work may run after this
        // call returns.
        AdError error = AdError::FromLoadError(sdkError);
        MainThreadHandoff::Post(alive, [loading, error] { loading->Submit({AdLoadingStatus::AdFailedToLoad{error}}); });
    };
    // The stream is locked only when the posted work runs; if a later request has replaced it and
    // no listener holds it, the report is dropped.
    on.onOpening = [alive, subject] {
        MainThreadHandoff::Post(alive, [subject] {
            if (auto s = subject.lock()) s->Submit({BannerAdStatus::AdOpening{}});
        });
    };
    on.onClosed = [alive, subject] {
        MainThreadHandoff::Post(alive, [subject] {
            if (auto s = subject.lock()) {
                s->Submit({BannerAdStatus::AdClosed{}});
                s->Complete();
            }
        });
    };
    on.onPaid = [alive, subject](const AdNetworkSdk::AdValue& value) {
        BannerAdStatus::PaidEvent paid{PrecisionTypeFrom(value.precision), value.valueMicros, value.currencyCode};
        MainThreadHandoff::Post(alive, [subject, paid] {
            if (auto s = subject.lock()) s->Submit({paid});
        });
    };
    view.SetHandlers(std::move(on));
}

// Keeps the view, so view() still returns it, but ends the request's stream without an AdClosed
// status.
void BannerAd::HideBanner() {
    if (!_ad) return;
    _ad->Hide();
    if (_subject) _subject->Complete();
}

void BannerAd::DestroyBanner() {
    if (!_ad) return;
    _ad->Destroy();
    // Cleared so that neither the next BuildView nor the destructor destroys this view again.
    _ad.reset();
    if (_subject) _subject->Complete();
}

}  // namespace TremoGameKit::Ads
