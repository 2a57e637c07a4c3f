/*
 * Shows the sprite of the skin given to Setup and turns two buttons into one ending. Start wires
 * the buttons; selecting first passes the skin to the game manager, then both paths go through
 * Dismiss, which raises the closed event and destroys the panel's object.
 */
#include "game/ui/SkinUnlockedPanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/SkinData.h"

SkinUnlockedPanelUI::SkinUnlockedPanelUI(Image* skinImage, Button* selectSkinButton, Button* closeButton)
    : _skinImage(skinImage), _selectSkinButton(selectSkinButton), _closeButton(closeButton) {}

void SkinUnlockedPanelUI::Start() {
    Ref<SkinUnlockedPanelUI> self(this);
    if (_selectSkinButton) _selectSkinButton->onClick().Add([self] {
        if (self) self->SelectSkin();
    });
    if (_closeButton) _closeButton->onClick().Add([self] {
        if (self) self->Dismiss();
    });
}

void SkinUnlockedPanelUI::Setup(std::shared_ptr<const SkinData> skinData) {
    _skinData = std::move(skinData);
    UpdateUI();
}

void SkinUnlockedPanelUI::UpdateUI() {
    if (_skinImage && _skinData) _skinImage->SetSprite(_skinData->SpriteUI);
}

void SkinUnlockedPanelUI::SelectSkin() {
    if (_closed) return;
    if (GameManager* game = ObjectExtensions::GameManager(this); game && _skinData) game->OnSkinSelected(*_skinData);
    Dismiss();
}

void SkinUnlockedPanelUI::Dismiss() {
    // A second press in the same frame would otherwise close the next panel's wait as well.
    if (_closed) return;
    // Set before the event is raised, so a listener that calls back into Dismiss or SelectSkin
    // returns at once and the event goes out a single time.
    _closed = true;
    _onPanelClosed.Invoke();
    Object::Destroy(&gameObject());
}
