/*
 * Decides when ads may show and reports what becomes of them. Update counts down the wait that
 * opens the interstitial gate; ShowInterstitial checks that gate, then closes it and restarts the
 * wait after a try. Statuses of banners, interstitials and rewarded videos go through Seen, which
 * writes the run report and then passes them on to subscribers. Turning ads off stops
 * interstitials and new banners, while rewarded requests do not look at that setting.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "kit/ads/AdsKit.h"

using TremoGameKit::Ads::AdsKit;
using TremoGameKit::Ads::AdLoadingStatus;
using TremoGameKit::Ads::BannerAdStatus;
using TremoGameKit::Ads::InterstitialAdStatus;
using TremoGameKit::Ads::RewardedAdStatus;

void AdsManager::SingletonComponentAwake() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    _noAdsEnabled = !settings.AdsEnabled;
    _interstitialWaitTime = settings.AdsInterstitialWaitTime;
    // Starting from a full wait keeps interstitials away for that long after the manager awakes.
    _timeLeft = _interstitialWaitTime;
}

void AdsManager::Update() {
    // The count goes on falling below zero once the gate is open, and the flag keeps the log to
    // one line per opening.
    _timeLeft -= Time::deltaTime();
    if (_timeLeft < 0.0f && !_readyToShowInterstitial) {
        Debug::Log("Interstitial!");
        _readyToShowInterstitial = true;
    }
}

void AdsManager::Seen(const char* format, const std::string& placement, const std::string& status, std::string closed) {
    AdStatusSeen seen{format, placement, status, std::move(closed), Time::time()};
    nlohmann::json fields{{"format", seen.format}, {"placement", seen.placement}, {"status", seen.status},
                          {"game_time", seen.gameTime}};
    if (!seen.closed.empty()) fields["closed"] = seen.closed;
    Report::Write("ad", fields);
    _adStatusSubject.Submit(seen);
}

void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> closeOrFailCallback) {
    _interstitialRequestSubject.Submit(placement);
    // A declined request leaves the timer and the flag alone, so asking early does not lengthen
    // the wait.
    if (_noAdsEnabled || !_readyToShowInterstitial) {
        if (closeOrFailCallback) closeOrFailCallback();
        return;
    }
    AdsKit* kit = AdsKit::Instance();
    auto* interstitial = kit ? kit->GetInterstitialAd() : nullptr;
    if (interstitial) {
        auto stream = interstitial->ShowInterstitial();
        AnalyticsEvent::InterstitialAdViewed::Build(placement).Log();
        Ref<AdsManager> self(this);
        // The captures are copies because a status can arrive after this call has returned. The
        // callback does not depend on self, so the game can go on even when the manager is gone.
        _interstitialAdStatusObserver = stream->Subscribe([self, placement, closeOrFailCallback](const InterstitialAdStatus& status) {
            if (self) self->Seen("interstitial", placement, status.Name());
            // A request that meets a running ad goes on at once too: a restart never waits for it.
            const bool goOn = status.Is<InterstitialAdStatus::AdClosed>() || status.Is<InterstitialAdStatus::AdNotReady>() ||
                              status.Is<InterstitialAdStatus::AdFailedToShow>() ||
                              status.Is<InterstitialAdStatus::AdAlreadyRunning>();
            if (goOn && closeOrFailCallback) closeOrFailCallback();
        });
    } else if (closeOrFailCallback) {
        closeOrFailCallback();
    }
    // Reached whether or not a kit or an ad was there, so a try that shows nothing also costs a
    // full wait.
    _readyToShowInterstitial = false;
    _timeLeft = _interstitialWaitTime;
}

std::shared_ptr<AdsManager::RewardedStream> AdsManager::ShowRewardedVideo(RewardedAdUnitId unitId,
                                                                         const std::string& placement) {
    AdsKit* kit = AdsKit::Instance();
    const auto* units = kit ? kit->GetRewardedAds() : nullptr;
    // Without a units map this is an empty iterator; the !units test below comes first, so it is
    // never compared or followed.
    auto unit = units ? units->find(RewardedAdUnitName(unitId)) : decltype(units->end()){};
    if (!units || unit == units->end() || !unit->second->IsRewardLoaded()) {
        _videoNotReadySubject.Submit(placement);
        return nullptr;
    }
    AnalyticsEvent::RewardedVideoAdViewed::Build(placement).Log();
    auto stream = unit->second->ShowRewardedVideo();
    Ref<AdsManager> self(this);
    // Reporting subscribes before the stream is returned, ahead of the caller's own subscription.
    stream->Subscribe([self, placement](const RewardedAdStatus& status) {
        if (!self) return;
        const auto* closed = status.As<RewardedAdStatus::AdClosed>();
        self->Seen("rewarded", placement, status.Name(), closed ? closed->Status.Name() : "");
    });
    return stream;
}

void AdsManager::ShowBanner() {
    if (_noAdsEnabled) return;
    StartCoroutine(ShowBannerWhenReady());
}

void AdsManager::HideBanner() { StartCoroutine(HideBannerWhenReady()); }

Task<void> AdsManager::ShowBannerWhenReady() {
    AdsKit* kit = co_await AdsKit::AwaitInstance();
    auto* banner = co_await kit->GetBannerAdAsync();
    // Set once and never cleared, so later ShowBanner calls do not add a second load subscription
    // and report each load twice.
    if (!_watchingBannerLoads) {
        _watchingBannerLoads = true;
        Ref<AdsManager> self(this);
        banner->LoadingStatus()->Subscribe([self](const AdLoadingStatus& status) {
            // AdLoading is left out, so the report gets the other load statuses without the
            // loading itself.
            if (self && !status.Is<AdLoadingStatus::AdLoading>()) self->Seen("banner", "game_start", status.Name());
        });
    }
    Ref<AdsManager> self(this);
    banner->ShowBanner(TremoGameKit::Ads::AdSize::BANNER, TremoGameKit::Ads::AdPosition::Bottom, 0)
        ->Subscribe([self](const BannerAdStatus& status) {
            if (self) self->Seen("banner", "game_start", status.Name());
        });
    AnalyticsEvent::BannerAdViewed::Build("game_start").Log();
}

Task<void> AdsManager::HideBannerWhenReady() {
    AdsKit* kit = co_await AdsKit::AwaitInstance();
    auto* banner = co_await kit->GetBannerAdAsync();
    banner->HideBanner();
}
