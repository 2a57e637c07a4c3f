/*
 * Shows the canvases that belong to the current game state and connects the buttons to the game
 * manager. SetParts must run before Start, because Start copies the canvas Refs into _canvasList
 * and attaches the click handlers once. From then on the state subscription drives Show.
 */
#include "drawit/DrawItUI.h"

#include <algorithm>

#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "kit/core/SubjectExt.h"

void DrawItUI::SetParts(const Parts& parts) {
    Game = parts.game;
    Input = parts.input;
    LevelCompleted = parts.levelCompleted;
    LevelFailed = parts.levelFailed;
    _backButton = parts.backButton;
    _levelCompletedBack = parts.levelCompletedBack;
    _levelFailedBack = parts.levelFailedBack;
    _addColoursButton = parts.addColoursButton;
}

void DrawItUI::Start() {
    _canvasList = {Game, Input, LevelCompleted, LevelFailed};
    // The manager is looked up at each click rather than captured, so a click without one does
    // nothing.
    auto back = [] {
        if (DrawItGameManager* game = DrawItDependencies::GameManager()) game->FlameCrusher();
    };
    for (const Ref<Button>& button : {_backButton, _levelFailedBack, _levelCompletedBack})
        if (button) button->onClick().Add(back);
    if (_addColoursButton)
        _addColoursButton->onClick().Add([] {
            if (DrawItGameManager* game = DrawItDependencies::GameManager()) game->ShowVideoAds();
        });
    DrawItGameManager* game = DrawItDependencies::GameManager();
    if (!game) return;
    Ref<DrawItUI> self(this);
    auto observer = game->State().Subscribe([self](const DrawItGameState& state) {
        if (self) self->Show(state);
    });
    TremoGameKit::Extensions::SubjectExt::DisposeOnDestroy(observer, this);
}

void DrawItUI::Show(DrawItGameState state) {
    // Stays empty for any state not matched below, such as LevelStarted, and then every canvas is
    // hidden.
    std::vector<Canvas*> shown;
    if (state == DrawItGameState::Game) shown = {Game.get(), Input.get()};
    if (state == DrawItGameState::LevelCompleted) shown = {LevelCompleted.get()};
    if (state == DrawItGameState::LevelFailed) shown = {LevelFailed.get()};
    // Each canvas is set on or off every time, so no earlier screen lingers.
    for (const Ref<Canvas>& canvas : _canvasList)
        if (canvas) canvas->gameObject().SetActive(std::find(shown.begin(), shown.end(), canvas.get()) != shown.end());
}
