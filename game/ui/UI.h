/*
 * Takes its widgets at construction as two structs of plain pointers and does the wiring later, in
 * Start. One subscription to the game state drives the canvases, while the two shop tabs share a
 * group of side panels. OnDestroy ends the subscription.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/ui/AnimatedToggleButton.h"
#include "kit/core/Observer.h"

class Button;
class Canvas;
class GameObject;
class Image;
class LevelCoinsUI;
class ProgressUI;

// The main scene's screens: one set per game state, the side tabs of the skin and upgrade
// shops, and the buttons that drive the game flow.
class UI : public Component {
public:
    // Any screen may be left null: it becomes an empty entry in the canvas list, which Show passes
    // over.
    struct Screens {
        Canvas* Loading = nullptr;
        Canvas* Coins = nullptr;
        Canvas* Progress = nullptr;
        Canvas* Menu = nullptr;
        Canvas* Game = nullptr;
        Canvas* Fuel = nullptr;
        Canvas* LevelCompleted = nullptr;
        Canvas* LevelFailed = nullptr;
        Canvas* LevelRestarted = nullptr;
        Canvas* LevelFailedSkinProgress = nullptr;
        Canvas* Input = nullptr;
    };
    // Each control is optional too, since the code tests it before use; a missing button simply
    // gets no handler.
    struct Controls {
        Button* startLevelButton = nullptr;
        Button* nextLevelButton = nullptr;
        Button* retryLevelSkinProgressButton = nullptr;
        Button* continueLevelSkinProgressButton = nullptr;
        Button* restartLevelButton = nullptr;
        ProgressUI* progressUI = nullptr;
        AnimatedToggleButton* skinToggleButton = nullptr;
        GameObject* upgradePerkPanelUI = nullptr;
        GameObject* skinPanelUI = nullptr;
        Button* skinPanelCloseButton = nullptr;
        Image* skinProgressImage = nullptr;
        AnimatedToggleButton* upgradeToggleButton = nullptr;
        Button* upgradePanelCloseButton = nullptr;
        GameObject* upgradePanelUI = nullptr;
        LevelCoinsUI* levelCoinsUI = nullptr;
    };

    UI(const Screens& screens, const Controls& controls);

    void OnSkinButtonToggle(AnimatedToggleButtonState state);
    void OnUpgradeButtonToggle(AnimatedToggleButtonState state);

    void Start() override;
    void OnDestroy() override;

private:
    void AttachButtons();
    void SetupSkinTab();
    void SetupUpgradeTab();
    void BindGameState(GameState state);
    void ShowLevelFailed();
    // The list is the full set to show, not an addition: canvases left out of it are hidden.
    void Show(std::initializer_list<Canvas*> shown);
    void ShowSkins();
    void HideSkins();
    void ShowUpgrades();
    void HideUpgrades();
    void SetPanels(bool perks, bool skins, bool upgrades);

    // Used to name screens and compare addresses; canvases are switched through the refs in
    // _canvasList, never through these pointers.
    Screens _screens;
    std::vector<Ref<Canvas>> _canvasList;
    Ref<Button> _startLevelButton;
    Ref<Button> _nextLevelButton;
    Ref<Button> _retryLevelSkinProgressButton;
    Ref<Button> _continueLevelSkinProgressButton;
    Ref<Button> _restartLevelButton;
    Ref<ProgressUI> _progressUI;
    Ref<AnimatedToggleButton> _skinToggleButton;
    Ref<GameObject> _upgradePerkPanelUI;
    Ref<GameObject> _skinPanelUI;
    Ref<Button> _skinPanelCloseButton;
    Ref<Image> _skinProgressImage;
    Ref<AnimatedToggleButton> _upgradeToggleButton;
    Ref<Button> _upgradePanelCloseButton;
    Ref<GameObject> _upgradePanelUI;
    Ref<LevelCoinsUI> _levelCoinsUI;
    // Kept so that OnDestroy can dispose of it; stays null when Start finds no game manager.
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
