#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

// Checks the achievements at fixed moments and keeps the daily streak.
//
// Achievements do not exist yet: it keeps only the streak.
class AchievementManager : public Component {
public:
    void BindGameState(GameState state);
    void ProcessConsecutiveDaysWithLevelCompleted();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
