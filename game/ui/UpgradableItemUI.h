#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/flow/CacheManager.h"
#include "game/settings/UpgradableItemData.h"
#include "kit/core/Observer.h"

// The widgets of one shop row, made by the row's template.
struct UpgradableItemView {
    Text* nameText = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    Text* priceText = nullptr;
    Text* levelText = nullptr;  // may be absent
    Text* levelMaxText = nullptr;
    Image* priceIconImage = nullptr;
    GameObject* adsView = nullptr;
    Button* adsButton = nullptr;
    Text* adsCoinsText = nullptr;
};

// One shop row over a perk or upgrade record: buys its next level with coins, or with a
// rewarded video that makes up the missing coins. Every coin change refreshes every row.
template <class T>
class UpgradableItemUI : public Component {
public:
    explicit UpgradableItemUI(const UpgradableItemView& view)
        : _nameText(view.nameText),
          _image(view.image),
          _button(view.button),
          _priceText(view.priceText),
          _levelText(view.levelText),
          _levelMaxText(view.levelMaxText),
          _priceIconImage(view.priceIconImage),
          _adsView(view.adsView),
          _adsButton(view.adsButton),
          _adsCoinsText(view.adsCoinsText) {}

    const std::shared_ptr<const T>& upgradableItemData() const { return _upgradableItemData; }

    void Setup(std::shared_ptr<const T> upgradableItemData) {
        _upgradableItemData = std::move(upgradableItemData);
        SetupUI();
        UpdateUI();
    }

    void UpdateUI() {
        if (!_upgradableItemData) return;
        UpdateAvailability();
        UpdatePrice();
        UpdateLevel();
        UpdateAdsButton();
    }

    void LevelPurchased() {
        if (!_upgradableItemData) return;
        const int cost = _upgradableItemData->GetCurrentCost();  // before the level changes
        _upgradableItemData->IncreaseLevel();
        CacheManager::RemoveCoins(cost);
        OnItemPurchased();
    }

    void ShowVideoAds() {
        AdsManager* ads = AdsManager::Instance();
        auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::UPGRADE, "upgrade") : nullptr;
        if (!stream) return;
        if (_adsObserver) _adsObserver->Dispose();
        Ref<UpgradableItemUI> self(this);
        _adsObserver = stream->Subscribe([self](const TremoGameKit::Ads::RewardedAdStatus& status) {
            const auto* closed = status.As<TremoGameKit::Ads::RewardedAdStatus::AdClosed>();
            if (!self || !closed || !closed->Status.IsClosedWithReward()) return;
            AnalyticsEvent::RewardReceived::Build("upgrade").Log();
            self->GetAdCoins();
        });
    }

    void GetAdCoins() {
        if (!_upgradableItemData) return;
        CacheManager::AddCoins(_upgradableItemData->AdsCoinReward());
        LevelPurchased();
        UpdateUI();
    }

    void Start() override {
        Ref<UpgradableItemUI> self(this);
        if (_button) _button->onClick().Add([self] {
            if (self) self->LevelPurchased();
        });
        if (_adsButton) _adsButton->onClick().Add([self] {
            if (self) self->ShowVideoAds();
        });
        UpdateUI();
        _coinsObserver = CacheManager::CoinSubject().Subscribe([self](const GameCoinTransition&) {
            if (self) self->UpdateUI();
        });
    }

    void OnDestroy() override {
        if (_coinsObserver) _coinsObserver->Dispose();
        if (_adsObserver) _adsObserver->Dispose();
    }

protected:
    virtual void OnItemPurchased() = 0;
    virtual bool ShouldShowAdsButton() = 0;

    const T& Item() const { return *_upgradableItemData; }

private:
    void SetupUI() {
        if (_image) _image->SetSprite(_upgradableItemData->Sprite);
        if (_nameText) _nameText->SetText(_upgradableItemData->Name);
    }

    void UpdateAvailability() {
        // The button is the only way to buy here, so the balance never goes below zero.
        const bool affordable = CacheManager::Coins() >= _upgradableItemData->GetCurrentCost();
        if (_button) _button->SetInteractable(affordable && !_upgradableItemData->HasReachedMaxLevel());
    }

    void UpdatePrice() {
        const bool top = _upgradableItemData->HasReachedMaxLevel();
        if (_priceText) _priceText->SetText(top ? "" : std::to_string(_upgradableItemData->GetCurrentCost()));
        if (_priceIconImage) _priceIconImage->gameObject().SetActive(!top);
        if (_levelMaxText) _levelMaxText->gameObject().SetActive(top);
    }

    void UpdateLevel() {
        if (_levelText) _levelText->SetText(std::to_string(_upgradableItemData->CurrentLevel() + 1));
    }

    void UpdateAdsButton() {
        if (_adsView) _adsView->SetActive(ShouldShowAdsButton());
        if (_adsCoinsText) _adsCoinsText->SetText(std::to_string(_upgradableItemData->AdsCoinReward()));
    }

    Ref<Text> _nameText;
    Ref<Image> _image;
    Ref<Button> _button;
    Ref<Text> _priceText;
    Ref<Text> _levelText;
    Ref<Text> _levelMaxText;
    Ref<Image> _priceIconImage;
    Ref<GameObject> _adsView;
    Ref<Button> _adsButton;
    Ref<Text> _adsCoinsText;
    std::shared_ptr<const T> _upgradableItemData;
    std::shared_ptr<TremoGameKit::Core::Observer<GameCoinTransition>> _coinsObserver;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
};
