/*
 * Drives one skin's shop row: what it displays and what a tap does. Setup stores the skin and
 * fills the row; coin changes and rewarded videos later lead back to UpdateUI, which resets the
 * widgets and shows either the achievement or the price variant. A tap buys a locked coin skin and
 * selects it, or just selects an unlocked one. Coins and unlocks live in CacheManager, so the row
 * keeps neither.
 */
#include "game/ui/SkinUI.h"

#include <string>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SkinData.h"
#include "game/ui/GameAchievement.h"

namespace {

template <class T>
void Show(const Ref<T>& widget, bool shown) {
    if (!widget) return;
    // A GameObject is switched directly, other widgets through the object they sit on. With if
    // constexpr, only the branch that fits T has to compile.
    if constexpr (std::is_same_v<T, GameObject>) widget->SetActive(shown);
    else widget->gameObject().SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

SkinUI::SkinUI(const SkinUIView& view)
    : _nameText(view.nameText),
      _image(view.image),
      _button(view.button),
      _priceText(view.priceText),
      _unlockedText(view.unlockedText),
      _achievementText(view.achievementText),
      _priceIconImage(view.priceIconImage),
      _adsView(view.adsView),
      _adsButton(view.adsButton),
      _adsCoinsText(view.adsCoinsText) {}

bool SkinUI::IsSkinUnlocked() const {
    // This switch counts in development builds only, and there it reports unlocked even before a
    // skin is set.
    if (Application::isDevelopmentBuild() && ObjectExtensions::DebugSettings(this).UnlockAllSkins) return true;
    return _skinData && CacheManager::GetHasUnlockedSkin(*_skinData);
}

void SkinUI::Setup(std::shared_ptr<const SkinData> skinData) {
    _skinData = std::move(skinData);
    SetupUI();
    // Start calls UpdateUI as well, so the order of Setup and Start does not matter; a row without
    // a skin stays reset.
    UpdateUI();
}

void SkinUI::SetupUI() {
    if (!_skinData) return;
    if (_image) _image->SetSprite(_skinData->SpriteUI);
    SetText(_nameText, _skinData->Name);
}

void SkinUI::Start() {
    Ref<SkinUI> self(this);
    if (_button) _button->onClick().Add([self] {
        if (self) self->OnButtonPressed();
    });
    if (_adsButton) _adsButton->onClick().Add([self] {
        if (self) self->ShowVideoAds();
    });
    UpdateUI();
    // Coins change through other purchases too, so whether this skin is affordable is worked out
    // again on each transition.
    _coinsObserver = CacheManager::CoinSubject().Subscribe([self](const GameCoinTransition&) {
        if (self) self->UpdateUI();
    });
}

void SkinUI::OnDestroy() {
    if (_coinsObserver) _coinsObserver->Dispose();
    if (_adsObserver) _adsObserver->Dispose();
}

void SkinUI::UpdateUI() {
    // The two variants show different widgets and neither hides all of the other's, so everything
    // is hidden first.
    Reset();
    if (!_skinData) return;
    // A named achievement decides the variant: such a skin is not sold for coins, whatever its
    // price says.
    if (!_skinData->GameAchievement.empty()) return UpdateAchievementSkin();
    UpdateCoinSkin();
}

void SkinUI::Reset() {
    if (_button) _button->SetInteractable(false);
    Show(_achievementText, false);
    Show(_priceText, false);
    Show(_unlockedText, false);
    Show(_adsCoinsText, false);
    Show(_priceIconImage, false);
    Show(_adsView, false);
}

void SkinUI::UpdateAchievementSkin() {
    const bool unlocked = IsSkinUnlocked();
    if (_button) _button->SetInteractable(unlocked);
    Show(_unlockedText, unlocked);
    auto achievement = GameAchievement::Find(_skinData->GameAchievement);
    // An achievement that Find does not return leaves the text empty.
    SetText(_achievementText, unlocked || !achievement ? "" : achievement->GetName());
    Show(_achievementText, !unlocked);
}

void SkinUI::UpdateCoinSkin() {
    const bool unlocked = IsSkinUnlocked();
    // The exact price is enough: at a price of 100, 100 coins enable the button and 99 do not. An
    // unlocked skin stays enabled so that it can be selected.
    if (_button) _button->SetInteractable(unlocked || CacheManager::Coins() >= _skinData->Price);
    Show(_priceText, true);
    SetText(_priceText, unlocked ? "" : std::to_string(_skinData->Price));
    Show(_priceIconImage, !unlocked);
    Show(_unlockedText, unlocked);
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const bool offer = settings.ShouldShowAdsButtonForSkin(*_skinData);
    Show(_adsView, offer);
    Show(_adsCoinsText, offer);
    SetText(_adsCoinsText, std::to_string(settings.AdsCoinRewardForSkin(*_skinData)));
}

void SkinUI::OnButtonPressed() {
    if (!_skinData) return;
    GameManager* game = ObjectExtensions::GameManager(this);
    if (_skinData->GameAchievement.empty() && !IsSkinUnlocked()) {
        // The button is only interactable once the price is covered; a call from elsewhere is
        // held to the same rule, so the balance never goes below zero.
        if (CacheManager::Coins() < _skinData->Price) return;
        auto weapon = ObjectExtensions::GameSettings(this).UnlockSkin(*_skinData);
        if (weapon && game) game->OnWeaponUnlocked(*weapon);
        // Paid after unlocking, because a coin transition redraws this row, and UpdateUI should
        // then find the skin already unlocked.
        CacheManager::RemoveCoins(_skinData->Price);
        if (game) game->OnSkinUnlocked(*_skinData);
    } else if (!IsSkinUnlocked()) {
        return;  // an achievement still open: nothing to wear yet
    }
    // Reached after a purchase too, so a newly bought skin is selected at once.
    if (game) game->OnSkinSelected(*_skinData);
}

void SkinUI::ShowVideoAds() {
    AdsManager* ads = AdsManager::Instance();
    auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::UPGRADE, "skin") : nullptr;
    // Returning here leaves an earlier subscription in place, as it is replaced only once there is
    // a new stream.
    if (!stream) return;
    // Leaves a single observer per row to pay out a reward.
    if (_adsObserver) _adsObserver->Dispose();
    Ref<SkinUI> self(this);
    _adsObserver = stream->Subscribe([self](const TremoGameKit::Ads::RewardedAdStatus& status) {
        const auto* closed = status.As<TremoGameKit::Ads::RewardedAdStatus::AdClosed>();
        // Statuses before the ad closes, and a close without a reward, pay nothing.
        if (!self || !closed || !closed->Status.IsClosedWithReward()) return;
        AnalyticsEvent::RewardReceived::Build("skin").Log();
        self->GetAdCoins();
    });
}

void SkinUI::GetAdCoins() {
    if (!_skinData) return;
    // The amount is asked for again at payout, not kept from when the offer was shown; 0 or less
    // adds nothing.
    const int missing = ObjectExtensions::GameSettings(this).AdsCoinRewardForSkin(*_skinData);
    if (missing > 0) CacheManager::AddCoins(missing);
    // Called directly so that the row is redrawn even when no coins were added.
    UpdateUI();
}
