/*
 * Loads and shows a rewarded interstitial whose ad object arrives ready-made in the load callback,
 * on the SDK's thread, so _ad is guarded by its own mutex. The reward comes through the callback
 * given to Show, meets the close in the RewardSlot, and ResolveAdClosed turns both into one closed
 * status before it loads again.
 */
#include "kit/ads/RewardedInterstitialAd.h"

#include "engine/core/Debug.h"
#include "kit/ads/AdsKitSettings.h"

namespace TremoGameKit::Ads {

using AdNetworkSdk::AdFormat;
using AdNetworkSdk::FullScreenAd;
using Status = RewardedInterstitialAdStatus;

RewardedInterstitialAd::RewardedInterstitialAd() { LoadRewardedInterstitialAd(); }

RewardedInterstitialAd::~RewardedInterstitialAd() {
    if (auto ad = CurrentAd()) ad->Destroy();
}

// Returns a shared copy, so the lock is held just for the copy and the ad object stays alive for
// the caller even if a load replaces _ad meanwhile.
std::shared_ptr<FullScreenAd> RewardedInterstitialAd::CurrentAd() const {
    std::lock_guard lock(_adMutex);
    return _ad;
}

void RewardedInterstitialAd::LoadRewardedInterstitialAd() {
    const std::string unitId = AdsKitSettings::Instance().AdMobRewardedInterstitialAdUnitId();
    if (unitId.empty()) Debug::Log("Missing Rewarded Interstitial Ad Placement Id!");
    _reward.Clear();
    SubmitLoading({AdLoadingStatus::AdLoading{}});
    auto alive = this->alive();
    FullScreenAd::Load(AdFormat::RewardedInterstitial, unitId,
                       [this, alive, post = Poster()](std::shared_ptr<FullScreenAd> ad, std::optional<AdNetworkSdk::AdError> sdkError) {
                           if (!alive.lock()) return;
                           if (!sdkError) {
                               // Handlers are attached before the ad is stored, because from then
                               // on the main thread can pick it up and show it. The lock ends with
                               // this block, so ReportLoad runs without it and after the ad is in
                               // place.
                               AttachHandlers(*ad);
                               std::lock_guard lock(_adMutex);
                               _ad = std::move(ad);
                           }
                           ReportLoad(post, sdkError);
                       });
}

void RewardedInterstitialAd::AttachHandlers(FullScreenAd& ad) {
    auto alive = this->alive();
    auto post = Poster();
    FullScreenAd::Handlers on = ShowHandlers([this] { LoadRewardedInterstitialAd(); });
    on.onOpening = [this, post, alive] {
        if (!alive.lock()) return;
        _reward.Clear();
        post([this] { SubmitCurrent({Status::AdOpening{}}); });
    };
    on.onClosed = [this, post, alive] {
        if (!alive.lock()) return;
        _reward.Closed([this, post] { post([this] { ResolveAdClosed(); }); });
    };
    ad.SetHandlers(std::move(on));
}

void RewardedInterstitialAd::ResolveAdClosed() {
    RewardedInterstitialAdClosedStatus closed{RewardedAdClosedStatus::Closed{}};
    if (auto reward = _reward.Take()) closed.value = RewardedAdClosedStatus::ClosedWithReward{reward->Type, reward->Amount};
    SubmitCurrent({Status::AdClosed{closed}});
    CompleteCurrent();
    LoadRewardedInterstitialAd();
}

std::shared_ptr<RewardedInterstitialAd::Stream> RewardedInterstitialAd::ShowRewardedInterstitial() {
    // One copy serves both the null test and the show, so the ad that was found present is the one
    // shown, whatever a load stores in between.
    auto ad = CurrentAd();
    auto alive = this->alive();
    return ShowWhen(
        ad != nullptr,
        [this, ad, alive] {
            ad->Show([this, alive](const AdNetworkSdk::Reward& reward) {
                if (alive.lock()) _reward.Store({reward.type, reward.amount});
            });
        },
        [this] { LoadRewardedInterstitialAd(); });
}

}  // namespace TremoGameKit::Ads
