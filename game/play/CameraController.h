#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

// Frames the picture, the weapon, or follows the weapon, by game state.
//
// The camera rig is not in the scene yet: it keeps which shot the next menu takes and shows
// nothing.
class CameraController : public Component {
public:
    void BindGameState(GameState state);
    // Places the victory effect at its spawn point.
    void ShowVictoryEffect();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
    // The first menu of the program, and the first after each completed level, frames the picture.
    static inline bool _startWithfocusOnTarget = true;
};
