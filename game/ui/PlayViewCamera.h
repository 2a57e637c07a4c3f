#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

// A camera that belongs to the play view (the colour jars' strip): it draws in the menu and in
// play, and stays dark under the result screens, whose titles sit where it would draw.
class PlayViewCamera final : public Component {
public:
    static bool DrawsIn(GameState state) {
        return state != GameState::LevelCompleted && state != GameState::LevelFailed &&
               state != GameState::LevelRestarted;
    }

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
