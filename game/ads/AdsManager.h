#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/RewardedAdUnitId.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/ISubject.h"
#include "kit/core/SingletonComponent.h"

// The game's one gate to ads: whether ads show at all, the least wait between interstitials,
// and which rewarded unit each placement uses. Lives for the whole run.
//
// The ads facade does not exist yet: until it does, every interstitial that passes the gate
// finds no unit (the callback runs at once), no rewarded video is ever loaded and no banner
// is shown.
class AdsManager : public TremoGameKit::Core::SingletonComponent<AdsManager> {
public:
    using RewardedStream = TremoGameKit::Core::ISubject<TremoGameKit::Ads::RewardedAdStatus>;

    bool NoAdsEnabled() const { return _noAdsEnabled; }
    // The wait since the last interstitial request has run out.
    bool ReadyToShowInterstitial() const { return _readyToShowInterstitial; }

    // `closeOrFailCallback` (may be empty) runs when the game may go on: at once when the policy
    // declines, else when the ad closes or cannot be shown.
    void ShowInterstitial(const std::string& placement, std::function<void()> closeOrFailCallback = {});
    // The status stream of the started show, or nullptr when that unit has no ad loaded.
    std::shared_ptr<RewardedStream> ShowRewardedVideo(RewardedAdUnitId unitId, const std::string& placement);
    void ShowBanner();
    void HideBanner();

    void SingletonComponentAwake() override;
    void Update() override;

private:
    bool _noAdsEnabled = false;
    float _timeLeft = 0.0f;
    bool _readyToShowInterstitial = false;
    float _interstitialWaitTime = 30.0f;
};
