#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

class SkinData;

// Keeps the daily streak and names the skin the failure screen advertises: the one the player
// wins by completing the current level.
class AchievementManager : public Component {
public:
    void BindGameState(GameState state);
    void ProcessConsecutiveDaysWithLevelCompleted();
    // The first locked skin won by completing exactly one more level; nullptr when none is.
    std::shared_ptr<const SkinData> GetNextSkinToBeUnlocked() const;

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
