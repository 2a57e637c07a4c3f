#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/GameCoinTransition.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/Observer.h"

class Button;
class Image;
class SkinData;
class Text;

// The widgets of one skin row, made by the row's template.
struct SkinUIView {
    Text* nameText = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    Text* priceText = nullptr;
    Text* unlockedText = nullptr;
    Text* achievementText = nullptr;
    Image* priceIconImage = nullptr;
    GameObject* adsView = nullptr;
    Button* adsButton = nullptr;
    Text* adsCoinsText = nullptr;
};

// One row of the skin shop. A coin skin is bought and worn with one press once affordable; an
// achievement skin shows its progress until won. A rewarded video may make up a missing price.
class SkinUI : public Component {
public:
    explicit SkinUI(const SkinUIView& view);

    const std::shared_ptr<const SkinData>& skinData() const { return _skinData; }
    bool IsSkinUnlocked() const;

    void Setup(std::shared_ptr<const SkinData> skinData);
    void SetupUI();
    void UpdateUI();
    void OnButtonPressed();
    void ShowVideoAds();
    void GetAdCoins();

    void Start() override;
    // A skin won or worn while the shop was closed shows as it now is when the shop opens.
    void OnEnable() override { UpdateUI(); }
    void OnDestroy() override;

private:
    void Reset();
    void UpdateAchievementSkin();
    void UpdateCoinSkin();

    Ref<Text> _nameText;
    Ref<Image> _image;
    Ref<Button> _button;
    Ref<Text> _priceText;
    Ref<Text> _unlockedText;
    Ref<Text> _achievementText;
    Ref<Image> _priceIconImage;
    Ref<GameObject> _adsView;
    Ref<Button> _adsButton;
    Ref<Text> _adsCoinsText;
    std::shared_ptr<const SkinData> _skinData;
    std::shared_ptr<TremoGameKit::Core::Observer<GameCoinTransition>> _coinsObserver;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
};
