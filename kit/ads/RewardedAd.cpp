/*
 * Runs a rewarded unit in a cycle of load, show, close and reload, with the reward kept in a
 * RewardSlot between the SDK's callbacks and the resolving of the close. The callbacks that touch
 * the slot directly test the alive token first; status reports go through the poster. A missing
 * unit id becomes an empty one, which is logged at each load.
 */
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
    auto reload = [this] { InitRewardedAd(); };
    FullScreenAd::Handlers on = ShowHandlers(reload);
    AddLoadHandlers(on, reload);
    on.onOpening = [this, post, alive] {
        if (!alive.lock()) return;
        // Empties the slot at the start of a show, so that a reward left from before is not paid
        // for this one.
        _reward.Clear();
        post([this] { SubmitCurrent({Status::AdOpening{}}); });
    };
    on.onReward = [this, alive](const AdNetworkSdk::Reward& reward) {
        if (alive.lock()) _reward.Store({reward.type, reward.amount});
    };
    on.onClosed = [this, post, alive] {
        if (!alive.lock()) return;
        _reward.Closed([this, post] { post([this] { ResolveAdClosed(); }); });
    };
    _ad->SetHandlers(std::move(on));
}

void RewardedAd::ResolveAdClosed() {
    RewardedAdClosedStatus closed{RewardedAdClosedStatus::Closed{}};
    // Taken now and not at the close, so a late reward counts: one reported 0.2 s after the close
    // ends the 0.5 s wait early and gives ClosedWithReward.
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
