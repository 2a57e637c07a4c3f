#include "kit/ads/RewardedAd.h"

#include "engine/core/Debug.h"

namespace TremoGameKit::Ads {

using AdNetworkSdk::AdFormat;
using AdNetworkSdk::FullScreenAd;
using Status = RewardedAdStatus;

RewardedAd::RewardedAd(std::optional<std::string> unitId) : _unitId(unitId.value_or("")) { InitRewardedAd(); }

RewardedAd::~RewardedAd() {
    if (_ad) _ad->Destroy();
}

void RewardedAd::InitRewardedAd() {
    if (_unitId.empty()) Debug::Log("Missing Rewarded Video Ad Placement Id!");
    if (_ad) _ad->Destroy();
    _reward.Clear();
    LoadStarted();
    _ad = FullScreenAd::Create(AdFormat::Rewarded, _unitId);
    AttachHandlers();
    SubmitLoading({AdLoadingStatus::AdLoading{}});
    _ad->LoadAd();
}

void RewardedAd::AttachHandlers() {
    auto alive = this->alive();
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
            RetryLater([this] { InitRewardedAd(); });
        });
    };
    on.onOpening = [this, post, alive] {
        if (!alive.lock()) return;
        _reward.Clear();
        post([this] { SubmitCurrent({Status::AdOpening{}}); });
    };
    on.onImpression = [this, post] { post([this] { SubmitCurrent({Status::AdRecordImpression{}}); }); };
    on.onPaid = [this, post](const AdNetworkSdk::AdValue& value) {
        Status::PaidEvent paid{PrecisionTypeFrom(value.precision), value.valueMicros, value.currencyCode};
        post([this, paid] { SubmitCurrent({paid}); });
    };
    on.onReward = [this, post, alive](const AdNetworkSdk::Reward& reward) {
        if (alive.lock()) _reward.Store({reward.type, reward.amount});
    };
    on.onClosed = [this, post, alive] {
        if (!alive.lock()) return;
        _reward.Closed([this, post] { post([this] { ResolveAdClosed(); }); });
    };
    on.onFailedToShow = [this, post](const AdNetworkSdk::AdError& sdkError) {
        AdError error = AdError::FromShowError(sdkError);
        post([this, error] {
            SubmitCurrent({Status::AdFailedToShow{error}});
            CompleteCurrent();
            InitRewardedAd();
        });
    };
    _ad->SetHandlers(std::move(on));
}

void RewardedAd::ResolveAdClosed() {
    RewardedAdClosedStatus closed{RewardedAdClosedStatus::Closed{}};
    if (auto reward = _reward.Take()) closed.value = RewardedAdClosedStatus::ClosedWithReward{reward->Type, reward->Amount};
    SubmitCurrent({Status::AdClosed{closed}});
    CompleteCurrent();
    InitRewardedAd();
}

std::shared_ptr<RewardedAd::Stream> RewardedAd::ShowRewardedVideo() {
    return ShowWhen(IsRewardLoaded(), [this] { _ad->Show(); }, [this] { InitRewardedAd(); });
}

bool RewardedAd::IsRewardLoaded() const { return _ad && _ad->IsLoaded(); }

}  // namespace TremoGameKit::Ads
