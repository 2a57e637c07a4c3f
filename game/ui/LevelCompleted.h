/*
 * Declares a component that reports which reward the player chose through two events.
 * GetStandardCoins raises its event directly, while GetMoreCoins goes through GetMoreCoinsByAds,
 * and OnMoreCoinsAdStatus takes the status of a rewarded ad. The widgets come in as raw pointers
 * in a View and are held as Ref members.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/Observer.h"

class CanvasGroup;
class LinearRoulette;
class Text;

// The victory screen: the standard reward, or a rewarded video for the roulette's multiple of it.
class LevelCompleted : public Component {
public:
    struct View {
        CanvasGroup* canvasGroup = nullptr;
        LinearRoulette* roulette = nullptr;
        Text* standardCoinsText = nullptr;
        Text* standardCoinsButtonText = nullptr;
        Text* winRewardCoinsText = nullptr;
        Text* winRewardCoinsMultiplierText = nullptr;
    };

    LevelCompleted(View view, int standardCoins);

    Event<> onCompleteWithMoreCoins;
    Event<> onCompleteWithCoins;
    int standardCoins = 0;
    // Closing and being rewarded are separate flags, so one can be set without the other.
    bool moreCoinsClosed = false;
    bool moreCoinsRewarded = false;

    int currentMoreRewardCoins() const;

    // Credits no coins on this path itself; it only tells the subscribers of the event.
    void GetStandardCoins() { onCompleteWithCoins.Invoke(); }
    void ResetView();
    void GetMoreCoins() { GetMoreCoinsByAds(); }
    void GetMoreCoinsByAds();
    void CollectCoins(int coins);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnMoreCoinsAdStatus(const TremoGameKit::Ads::RewardedAdStatus& status);
    void FinishMoreCoins();

    Ref<CanvasGroup> _canvasGroup;
    Ref<LinearRoulette> _roulette;
    Ref<Text> _standardCoinsText;
    Ref<Text> _standardCoinsButtonText;
    Ref<Text> _winRewardCoinsText;
    Ref<Text> _winRewardCoinsMultiplierText;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
};
