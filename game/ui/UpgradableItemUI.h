#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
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
    GameObject* noteView = nullptr;  // may be absent: shown with the note
    Text* noteText = nullptr;        // may be absent: why the item does nothing here
    Text* gainText = nullptr;  // may be absent: floats up after a purchase with what it changed
};

// One shop row over a perk or upgrade record: buys its next level with coins, or with a
// rewarded video that makes up the missing coins. Every coin change refreshes every row.
// A tap anywhere on the row counts as a tap on its buy button, so a refused one is never silent:
// the price shakes (and the button's own refusal sound plays).
template <class T>
class UpgradableItemUI : public Component, public PointerHandler {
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
          _adsCoinsText(view.adsCoinsText),
          _noteView(view.noteView),
          _noteText(view.noteText),
          _gainText(view.gainText) {}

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
        UpdateNote();
    }

    void LevelPurchased() {
        if (!_upgradableItemData) return;
        const int cost = _upgradableItemData->GetCurrentCost();  // before the level changes
        const Gauge before = ReadGauge();
        _upgradableItemData->IncreaseLevel();
        CacheManager::RemoveCoins(cost);
        OnItemPurchased();
        ShowGain(DescribeGain(before, ReadGauge()));
    }

    bool TakesPress() const override { return true; }
    void OnPointerClick(const PointerEventData& event) override {
        if (_button) _button->OnPointerClick(event);
    }

    // Seconds a refused tap shakes the price, and how long the gain note floats.
    static constexpr float ShakeDuration = 0.4f;
    static constexpr float GainDuration = 1.4f;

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
        if (_button) _button->onRefusedClick().Add([self] {
            if (self) self->ShakePrice();
        });
        if (_adsButton) _adsButton->onClick().Add([self] {
            if (self) self->ShowVideoAds();
        });
        if (_gainText) _gainText->gameObject().SetActive(false);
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
    // What a row reads before and after a purchase to say what the purchase changed.
    struct Gauge {
        float value = 0.0f;  // the record's current value
        int extra = 0;       // anything else the row's item moves (a tank's full mark)
    };

    virtual void OnItemPurchased() = 0;
    virtual bool ShouldShowAdsButton() = 0;
    virtual Gauge ReadGauge() const { return {_upgradableItemData->GetCurrentValue(), 0}; }
    // Empty: nothing to say.
    virtual std::string DescribeGain(const Gauge& /*before*/, const Gauge& /*after*/) const { return ""; }
    virtual std::string Note() const { return ""; }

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

    void UpdateNote() {
        const std::string note = Note();
        if (_noteText) _noteText->SetText(note);
        if (_noteView) _noteView->SetActive(!note.empty());
    }

    // A punch about the button's resting place, which it always comes back to, even when a
    // second refusal cuts the first short.
    void ShakePrice() {
        RectTransform* rect = _button ? _button->GetComponent<RectTransform>() : nullptr;
        if (!rect) return;
        Tweens::Kill(rect, true);
        const glm::vec2 rest = rect->anchoredPosition();
        Ref<RectTransform> target(rect);
        const int halfCycles = Tweens::PunchHalfCycles(14, ShakeDuration);
        Tweens::Float(0.0f, 1.0f, ShakeDuration,
                      [target, rest, halfCycles](float t) {
                          const float offset = 22.0f * Tweens::PunchWave(t, halfCycles, 1.0f);
                          if (target) target->SetAnchoredPosition(rest + glm::vec2(offset, 0.0f));
                      })
            .SetEase(Ease::Linear)
            .SetTarget(rect)
            .OnKill([target, rest] {
                if (target) target->SetAnchoredPosition(rest);
            });
    }

    void ShowGain(const std::string& gain) {
        if (!_gainText || gain.empty()) return;
        RectTransform* rect = &_gainText->rectTransform();
        Tweens::Kill(rect, true);
        _gainText->SetText(gain);
        _gainText->gameObject().SetActive(true);
        const glm::vec2 rest = rect->anchoredPosition();
        const Color color = _gainText->color();
        Ref<Text> text(_gainText.get());
        Tweens::Float(0.0f, 1.0f, GainDuration,
                      [text, rest, color](float t) {
                          if (!text) return;
                          text->rectTransform().SetAnchoredPosition(rest + glm::vec2(0.0f, 90.0f * std::sqrt(t)));
                          Color faded = color;
                          faded.a = color.a * (t < 0.6f ? 1.0f : (1.0f - t) / 0.4f);  // read first, then fade
                          text->SetColor(faded);
                      })
            .SetEase(Ease::Linear)
            .SetTarget(rect)
            .OnKill([text, rest, color] {
                if (!text) return;
                text->rectTransform().SetAnchoredPosition(rest);
                text->SetColor(color);
                text->gameObject().SetActive(false);
            });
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
    Ref<GameObject> _noteView;
    Ref<Text> _noteText;
    Ref<Text> _gainText;
    std::shared_ptr<const T> _upgradableItemData;
    std::shared_ptr<TremoGameKit::Core::Observer<GameCoinTransition>> _coinsObserver;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
};
