/*
 * Runs a yes/no question that stops game time under its own reason. Ask opens it only while the
 * game state is Game, and either button or a change of state closes it. The _open flag pairs each
 * Time::Stop with one Time::Resume.
 */
#include "game/ui/RestartQuestion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

namespace {

bool Playing(const Component* from) {
    // A missing GameManager counts as not playing, so Ask does nothing and an open question
    // closes.
    const GameManager* game = ObjectExtensions::GameManager(from);
    return game && game->GameState() == GameState::Game;
}

}  // namespace

void RestartQuestion::Awake() {
    Ref<RestartQuestion> self(this);
    for (Button* button : {_view.yesButton, _view.noButton})
        if (button) button->onClick().Add([self] {
            if (self) self->Close();
        });
    if (_view.dialog) _view.dialog->SetActive(false);
}

void RestartQuestion::Ask() {
    if (_open || !Playing(this)) return;
    _open = true;
    Time::Stop(TimeStopReason::Question);
    if (_view.dialog) _view.dialog->SetActive(true);
}

void RestartQuestion::Close() {
    if (!_open) return;
    _open = false;
    Time::Resume(TimeStopReason::Question);
    if (_view.dialog) _view.dialog->SetActive(false);
}

void RestartQuestion::Update() {
    // Checked on each update because play can end without either button being tapped.
    if (_open && !Playing(this)) Close();
}

void RestartQuestion::OnDestroy() {
    // A scene left while asking must not leave time stopped behind it.
    if (_open) Time::Resume(TimeStopReason::Question);
}
