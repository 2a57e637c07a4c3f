#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

class Bomb;

// Drops falling bombs during play, from a random point between the lane borders. Every entry
// into Game starts one more sequence, so after a continue bombs come twice as often.
class BombManager final : public Component {
public:
    void SetLaneBorders(Transform* left, Transform* right) { _laneBorderLeft = left, _laneBorderRight = right; }

    Bomb* SpawnBomb();

    void Start() override;
    void OnDestroy() override;

private:
    void BindGameState(GameState state);
    Task<void> BombSequence();

    Ref<Transform> _laneBorderLeft;
    Ref<Transform> _laneBorderRight;
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
