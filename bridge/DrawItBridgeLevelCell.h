#pragma once

#include <memory>
#include <string>

#include "drawit/FloorData.h"
#include "drawit/SerializableDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/Observer.h"

class Button;
class DrawItLevelData;
class GameObject;
class Image;
class Sprite;
class Texture2D;

// One picture of the gallery: its progress (filled tiles in colour, the rest grey), open or
// locked, and the rewarded video that opens a locked one.
class DrawItBridgeLevelCell : public Component {
public:
    using Progress = SerializableDictionary<std::string, FloorData>;

    struct View {
        Button* button = nullptr;
        GameObject* unlockedBackgroundImage = nullptr;
        GameObject* lockedBackgroundImage = nullptr;
        Image* image = nullptr;
        GameObject* lockImage = nullptr;
        Button* unlockButton = nullptr;
    };

    explicit DrawItBridgeLevelCell(const View& view);

    int Index = 0;
    Button* GetButton() const { return _button.get(); }
    // Every tile of the picture is filled: there is nothing left to paint.
    bool IsFinished() const;

    void Setup(std::shared_ptr<const DrawItLevelData> levelData, std::shared_ptr<const Progress> progress, bool isLocked);
    void SetupWithTemporaryContent(const std::shared_ptr<Sprite>& sprite);
    void OnUnlockLevelPressed() { ShowVideoAds(); }
    void ShowVideoAds();
    void UnlockLevel();

    // The picture as a cell shows it: the pixels of filled tiles keep their colour, every other
    // pixel turns grey (L = 0.3 r + 0.59 g + 0.11 b) with its own alpha.
    static std::shared_ptr<Texture2D> ProgressPicture(const Texture2D& source, const Progress* progress);

    void OnDestroy() override;

private:
    Ref<Button> _button;
    Ref<GameObject> _unlockedBackgroundImage;
    Ref<GameObject> _lockedBackgroundImage;
    Ref<Image> _image;
    Ref<GameObject> _lockImage;
    Ref<Button> _unlockButton;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
    std::shared_ptr<const DrawItLevelData> _levelData;
    std::shared_ptr<const Progress> _progress;

    void ShowPicture(const Texture2D& source, const Progress* progress);
    void StretchImage();
};
