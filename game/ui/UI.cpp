/*
 * Turns game states into visible screens and button presses into game manager calls. Start
 * collects the canvases, attaches the buttons, subscribes to the game state and sets up the two
 * shop tabs. From then on each state change runs through BindGameState to Show, which switches the
 * whole set of canvases at once. The skin and upgrade tabs work apart from the game state: their
 * toggles and close buttons swap three side panels through SetPanels.
 */
#include "game/ui/UI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SkinData.h"
#include "game/ui/AchievementManager.h"
#include "game/ui/LevelCoinsUI.h"
#include "game/ui/ProgressUI.h"

UI::UI(const Screens& screens, const Controls& controls)
    : _screens(screens),
      _startLevelButton(controls.startLevelButton),
      _nextLevelButton(controls.nextLevelButton),
      _retryLevelSkinProgressButton(controls.retryLevelSkinProgressButton),
      _continueLevelSkinProgressButton(controls.continueLevelSkinProgressButton),
      _restartLevelButton(controls.restartLevelButton),
      _progressUI(controls.progressUI),
      _skinToggleButton(controls.skinToggleButton),
      _upgradePerkPanelUI(controls.upgradePerkPanelUI),
      _skinPanelUI(controls.skinPanelUI),
      _skinPanelCloseButton(controls.skinPanelCloseButton),
      _skinProgressImage(controls.skinProgressImage),
      _upgradeToggleButton(controls.upgradeToggleButton),
      _upgradePanelCloseButton(controls.upgradePanelCloseButton),
      _upgradePanelUI(controls.upgradePanelUI),
      _levelCoinsUI(controls.levelCoinsUI) {}

void UI::Start() {
    const Screens& s = _screens;
    // Show walks this list and nothing else, so a canvas missing here would never be switched on
    // or off. It is filled before the subscription below, because a state that arrived while it
    // was empty would change no screen.
    for (Canvas* screen : {s.Loading, s.Coins, s.Progress, s.Fuel, s.Menu, s.Game, s.LevelCompleted, s.LevelRestarted,
                           s.LevelFailed, s.LevelFailedSkinProgress, s.Input})
        _canvasList.emplace_back(screen);
    AttachButtons();
    Ref<UI> self(this);
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
            if (self) self->BindGameState(state);
        });
    SetupSkinTab();
    SetupUpgradeTab();
}

void UI::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void UI::AttachButtons() {
    // Ties a button to a GameManager method through a member pointer. The manager is looked up at
    // each press rather than once here, so a press without one does nothing, and a button that was
    // not supplied is skipped.
    auto attach = [this](const Ref<Button>& button, void (GameManager::*operation)()) {
        if (!button) return;
        button->onClick().Add([this, operation] {
            if (GameManager* game = ObjectExtensions::GameManager(this)) (game->*operation)();
        });
    };
    attach(_startLevelButton, &GameManager::StartLevel);
    attach(_retryLevelSkinProgressButton, &GameManager::ReloadSceneNow);
    attach(_continueLevelSkinProgressButton, &GameManager::ContinueLevel);
    attach(_restartLevelButton, &GameManager::RestartLevel);
    attach(_nextLevelButton, &GameManager::NextLevel);
}

void UI::BindGameState(GameState state) {
    const Screens& s = _screens;
    switch (state) {
        case GameState::Loading:
            return Show({s.Loading});
        case GameState::Menu:
            // Set up again on every entry to the menu, ahead of the Game state that makes the
            // Progress screen visible.
            if (GameManager* game = ObjectExtensions::GameManager(this); game && _progressUI) _progressUI->Setup(*game);
            return Show({s.Menu, s.Fuel, s.Coins});
        case GameState::Game:
            return Show({s.Game, s.Fuel, s.Input, s.Coins, s.Progress});
        case GameState::LevelCompleted:
            return Show({s.LevelCompleted});
        case GameState::LevelFailed:
            return ShowLevelFailed();
        case GameState::LevelRestarted:
            Show({s.LevelRestarted});
            if (_levelCoinsUI) _levelCoinsUI->RefreshUI();
            return;
        // A state without a case of its own leaves the screens as they were.
        default:
            return;
    }
}

// Picks between two failure screens. While a next skin is still to be won, its progress sprite is
// set before the skin progress screen appears; with no such skin, or no achievement manager, the
// plain failure screen shows. Input stays on in both cases.
void UI::ShowLevelFailed() {
    AchievementManager* achievements = ObjectExtensions::AchievementManager(this);
    auto skin = achievements ? achievements->GetNextSkinToBeUnlocked() : nullptr;
    if (!skin) return Show({_screens.LevelFailed, _screens.Input});
    if (_skinProgressImage) _skinProgressImage->SetSprite(skin->SpriteProgressUI);
    Show({_screens.LevelFailedSkinProgress, _screens.Input});
}

// Makes the listed canvases the only visible ones, matching them by address. SetActive is called
// just where the state differs: going from Menu to Game turns Menu off and Game, Input and
// Progress on, while Fuel and Coins, listed in both, are not touched. A null entry in the list
// matches nothing, since empty refs are skipped first.
void UI::Show(std::initializer_list<Canvas*> shown) {
    for (const Ref<Canvas>& screen : _canvasList) {
        if (!screen) continue;
        const bool visible = std::find(shown.begin(), shown.end(), screen.get()) != shown.end();
        if (screen->gameObject().activeSelf() != visible) screen->gameObject().SetActive(visible);
    }
}

void UI::SetupSkinTab() {
    // Puts the side panels in their resting layout, with the perk panel showing, even when the
    // toggle is missing or about to be hidden.
    HideSkins();
    if (_skinPanelCloseButton) _skinPanelCloseButton->onClick().Add([this] { HideSkins(); });
    if (!_skinToggleButton) return;
    // With no skins to offer, the toggle is hidden and no handler is added, so the skin panel
    // cannot be opened from it.
    if (ObjectExtensions::GameSettings(this).GetAllSkinDatas().empty()) {
        _skinToggleButton->gameObject().SetActive(false);
        return;
    }
    _skinToggleButton->OnButtonPressed().Add([this](AnimatedToggleButtonState state) { OnSkinButtonToggle(state); });
}

void UI::SetupUpgradeTab() {
    HideUpgrades();
    if (_upgradePanelCloseButton) _upgradePanelCloseButton->onClick().Add([this] { HideUpgrades(); });
    if (!_upgradeToggleButton) return;
    if (ObjectExtensions::GameSettings(this).AvailableUpgrades().empty()) {
        _upgradeToggleButton->gameObject().SetActive(false);
        return;
    }
    _upgradeToggleButton->OnButtonPressed().Add(
        [this](AnimatedToggleButtonState state) { OnUpgradeButtonToggle(state); });
}

// The panels change as the toggle starts to move, on Opening and Closing. Open and Close need no
// work because the panels were already switched by then.
void UI::OnSkinButtonToggle(AnimatedToggleButtonState state) {
    switch (state) {
        case AnimatedToggleButtonState::Open:
        case AnimatedToggleButtonState::Close:
            break;
        case AnimatedToggleButtonState::Opening:
            ShowSkins();
            break;
        case AnimatedToggleButtonState::Closing:
            HideSkins();
            break;
        default:
            Debug::LogError("Unexpected AnimatedToggleButtonState!");
    }
}

void UI::OnUpgradeButtonToggle(AnimatedToggleButtonState state) {
    switch (state) {
        case AnimatedToggleButtonState::Open:
        case AnimatedToggleButtonState::Close:
            break;
        case AnimatedToggleButtonState::Opening:
            ShowUpgrades();
            break;
        case AnimatedToggleButtonState::Closing:
            HideUpgrades();
            break;
        default:
            Debug::LogError("Unexpected AnimatedToggleButtonState!");
    }
}

void UI::ShowSkins() {
    // Opening skins also replaces an open upgrade panel, so the upgrade toggle gets the same
    // animation call that HideUpgrades gives it, and the two toggles do not both look open.
    SetPanels(false, true, false);
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnSkinsPanelOpened();
    if (_upgradeToggleButton) _upgradeToggleButton->PlayAnimation(false);
}

void UI::HideSkins() {
    SetPanels(true, false, false);
    if (_skinToggleButton) _skinToggleButton->PlayAnimation(false);
}

void UI::ShowUpgrades() {
    SetPanels(false, false, true);
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnUpgradesPanelOpened();
    if (_skinToggleButton) _skinToggleButton->PlayAnimation(false);
}

// Closing either shop leads back to the perk panel, not to the other shop.
void UI::HideUpgrades() {
    SetPanels(true, false, false);
    if (_upgradeToggleButton) _upgradeToggleButton->PlayAnimation(false);
}

// Each caller passes exactly one true, which keeps a single side panel visible at a time. A new
// caller should keep to that, as nothing here checks it.
void UI::SetPanels(bool perks, bool skins, bool upgrades) {
    if (_upgradePerkPanelUI) _upgradePerkPanelUI->SetActive(perks);
    if (_skinPanelUI) _skinPanelUI->SetActive(skins);
    if (_upgradePanelUI) _upgradePanelUI->SetActive(upgrades);
}
