/*
 * Runs the level-completed screen, where a roulette multiplies the standard coins in return for a
 * rewarded video. Asking for the video freezes the roulette and the screen, and the video's status
 * then comes back through a subscription. The status handler credits the coins and sets two flags;
 * the next LateUpdate reads them and either raises the completion event or makes the screen usable
 * again.
 */
#include "game/ui/LevelCompleted.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/ui/LinearRoulette.h"

using TremoGameKit::Ads::RewardedAdStatus;

LevelCompleted::LevelCompleted(View view, int standardCoins)
    : standardCoins(standardCoins),
      _canvasGroup(view.canvasGroup),
      _roulette(view.roulette),
      _standardCoinsText(view.standardCoinsText),
      _standardCoinsButtonText(view.standardCoinsButtonText),
      _winRewardCoinsText(view.winRewardCoinsText),
      _winRewardCoinsMultiplierText(view.winRewardCoinsMultiplierText) {}

int LevelCompleted::currentMoreRewardCoins() const {
    // 50 standard coins on a tile worth 3 make 150; without a roulette the result is 0.
    return standardCoins * (_roulette ? _roulette->currentValue : 0);
}

void LevelCompleted::Start() {
    if (_standardCoinsText) _standardCoinsText->SetText(std::to_string(standardCoins));
    if (_standardCoinsButtonText) _standardCoinsButtonText->SetText(std::to_string(standardCoins) + " is enough");
    if (_roulette) _roulette->StartPointer();
}

void LevelCompleted::OnDestroy() {
    if (_adsObserver) _adsObserver->Dispose();
}

void LevelCompleted::LateUpdate() {
    // Handled before the roulette refresh, so a pointer restarted after an unrewarded video is
    // already up to date in this frame's labels.
    if (moreCoinsClosed) FinishMoreCoins();
    // The labels name the tile the pointer is drawn on this frame, not the one it left.
    if (_roulette) _roulette->Refresh();
    const int multiplier = _roulette ? _roulette->currentValue : 0;
    if (_winRewardCoinsText) _winRewardCoinsText->SetText(std::to_string(currentMoreRewardCoins()));
    if (_winRewardCoinsMultiplierText) _winRewardCoinsMultiplierText->SetText(std::string("X").append(std::to_string(multiplier)));
}

void LevelCompleted::FinishMoreCoins() {
    // Closed without a reward, or never shown: the pointer runs again and the player can retry.
    if (!moreCoinsRewarded) {
        ResetView();
        moreCoinsClosed = false;
        return;
    }
    // Both flags are cleared before the event is raised, so one video completes the screen once.
    moreCoinsClosed = false;
    moreCoinsRewarded = false;
    const int multiplier = _roulette ? _roulette->currentValue : 0;
    Debug::Log("Reward coins amount: " + std::to_string(currentMoreRewardCoins()) +
               ", multiplier: " + std::to_string(multiplier));
    onCompleteWithMoreCoins.Invoke();
}

void LevelCompleted::ResetView() {
    if (_roulette) _roulette->StartPointer();
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void LevelCompleted::GetMoreCoinsByAds() {
    AdsManager* ads = AdsManager::Instance();
    auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::UPGRADE, "level_completed") : nullptr;
    // Returning before anything has been stopped or disabled leaves the screen fully usable.
    if (!stream) return;  // no video ready: the roulette keeps turning
    // The multiplier is the one the player stopped on; the screen waits for the video.
    if (_roulette) _roulette->StopPointer();
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    // A retry after an unrewarded video replaces the earlier subscription, so only the newest
    // stream is listened to.
    if (_adsObserver) _adsObserver->Dispose();
    Ref<LevelCompleted> self(this);
    _adsObserver = stream->Subscribe([self](const RewardedAdStatus& status) {
        if (self) self->OnMoreCoinsAdStatus(status);
    });
}

void LevelCompleted::OnMoreCoinsAdStatus(const RewardedAdStatus& status) {
    // A video that fails to show takes the same path as one closed early, since the reward flag
    // stays false. Statuses other than these two are ignored.
    if (status.As<RewardedAdStatus::AdFailedToShow>()) {
        moreCoinsClosed = true;
        return;
    }
    const auto* closed = status.As<RewardedAdStatus::AdClosed>();
    if (!closed) return;
    if (closed->Status.IsClosedWithReward()) {
        moreCoinsRewarded = true;
        // The coins are credited here, not in FinishMoreCoins, which only logs the amount and
        // reports completion.
        CollectCoins(currentMoreRewardCoins());
    }
    moreCoinsClosed = true;
}

void LevelCompleted::CollectCoins(int coins) {
    // Not the attempt's coins: those came from melting.
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->AddCoins(coins, false);
}
