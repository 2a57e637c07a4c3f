#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "game/ads/RewardedAdUnitId.h"
#include "kit/ads/InterstitialAdStatus.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/ISubject.h"
#include "kit/core/Observer.h"
#include "kit/core/PublishSubject.h"
#include "kit/core/SingletonComponent.h"

// The game's one gate to ads: whether ads show at all, the least wait between interstitials,
// which rewarded unit each placement uses, and the banner at start. Lives for the whole run.
class AdsManager : public TremoGameKit::Core::SingletonComponent<AdsManager> {
public:
    using RewardedStream = TremoGameKit::Core::ISubject<TremoGameKit::Ads::RewardedAdStatus>;

    // One status the policy saw, as the run report and the analytics hook get it.
    struct AdStatusSeen {
        std::string format;     // banner, interstitial, rewarded, ...
        std::string placement;
        std::string status;     // the status's own name: AdOpening, AdClosed, AdLoaded, ...
        std::string closed;     // a rewarded close: Closed or ClosedWithReward; else empty
        double gameTime = 0.0;
    };

    bool NoAdsEnabled() const { return _noAdsEnabled; }
    // The wait since the last interstitial request has run out.
    bool ReadyToShowInterstitial() const { return _readyToShowInterstitial; }

    // `closeOrFailCallback` (may be empty) runs when the game may go on: at once when the policy
    // declines, else when the ad closes, cannot be shown, or meets one already running.
    void ShowInterstitial(const std::string& placement, std::function<void()> closeOrFailCallback = {});
    // The status stream of the started show, or nullptr when that unit has no ad loaded.
    std::shared_ptr<RewardedStream> ShowRewardedVideo(RewardedAdUnitId unitId, const std::string& placement);
    void ShowBanner();
    void HideBanner();

    // Every status the policy sees (analytics listens here).
    TremoGameKit::Core::ISubject<AdStatusSeen>& AdStatusSubject() { return _adStatusSubject; }
    // Every interstitial asked for, by placement, whether the policy shows it or not.
    TremoGameKit::Core::ISubject<std::string>& InterstitialRequestSubject() { return _interstitialRequestSubject; }
    // A rewarded request that found no video: the placement, so a screen can say so.
    TremoGameKit::Core::ISubject<std::string>& VideoNotReadySubject() { return _videoNotReadySubject; }

    void SingletonComponentAwake() override;
    void Update() override;

private:
    Task<void> ShowBannerWhenReady();
    Task<void> HideBannerWhenReady();
    void Seen(const char* format, const std::string& placement, const std::string& status, std::string closed = {});

    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::InterstitialAdStatus>> _interstitialAdStatusObserver;
    bool _noAdsEnabled = false;
    float _timeLeft = 0.0f;
    bool _readyToShowInterstitial = false;
    float _interstitialWaitTime = 30.0f;
    bool _watchingBannerLoads = false;
    TremoGameKit::Core::PublishSubject<AdStatusSeen> _adStatusSubject{0};
    TremoGameKit::Core::PublishSubject<std::string> _videoNotReadySubject{0};
    TremoGameKit::Core::PublishSubject<std::string> _interstitialRequestSubject{0};
};
