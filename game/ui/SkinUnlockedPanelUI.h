#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Button;
class Image;
class SkinData;

// Pops up when an achievement wins a skin: shows it and lets the player wear it at once.
// Closing it, either way, raises OnPanelClosed and removes the panel.
class SkinUnlockedPanelUI : public Component {
public:
    SkinUnlockedPanelUI(Image* skinImage, Button* selectSkinButton, Button* closeButton = nullptr);

    Event<>& OnPanelClosed() { return _onPanelClosed; }
    const std::shared_ptr<const SkinData>& skinData() const { return _skinData; }

    void Setup(std::shared_ptr<const SkinData> skinData);
    void UpdateUI();
    void SelectSkin();
    void Dismiss();

    void Start() override;

private:
    Ref<Image> _skinImage;
    Ref<Button> _selectSkinButton;
    Ref<Button> _closeButton;
    std::shared_ptr<const SkinData> _skinData;
    Event<> _onPanelClosed;
    bool _closed = false;
};
