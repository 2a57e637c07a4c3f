#include "game/ads/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

void AdsManager::SingletonComponentAwake() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    _noAdsEnabled = !settings.AdsEnabled;
    _interstitialWaitTime = settings.AdsInterstitialWaitTime;
    _timeLeft = _interstitialWaitTime;
}

void AdsManager::Update() {
    _timeLeft -= Time::deltaTime();
    if (_timeLeft < 0.0f && !_readyToShowInterstitial) {
        Debug::Log("Interstitial!");
        _readyToShowInterstitial = true;
    }
}

void AdsManager::ShowInterstitial(const std::string& /*placement*/, std::function<void()> closeOrFailCallback) {
    if (_noAdsEnabled || !_readyToShowInterstitial) {
        if (closeOrFailCallback) closeOrFailCallback();
        return;
    }
    // No interstitial unit exists yet: the game goes on at once, and the wait restarts.
    if (closeOrFailCallback) closeOrFailCallback();
    _readyToShowInterstitial = false;
    _timeLeft = _interstitialWaitTime;
}

std::shared_ptr<AdsManager::RewardedStream> AdsManager::ShowRewardedVideo(RewardedAdUnitId /*unitId*/,
                                                                         const std::string& /*placement*/) {
    // No rewarded unit exists yet, so none has an ad loaded.
    return nullptr;
}

void AdsManager::ShowBanner() {
    if (_noAdsEnabled) return;
    // The banner waits for the ads facade, which does not exist yet.
}

void AdsManager::HideBanner() {}
