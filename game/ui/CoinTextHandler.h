#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameCoinTransition.h"
#include "kit/core/Observer.h"

class Text;

// The coin balance on a label, counting up or down to every new balance.
class CoinTextHandler : public Component {
public:
    static constexpr float CountSeconds = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCoinsChanged(const GameCoinTransition& transition);

    Ref<Text> _coinsLabel;
    std::shared_ptr<TremoGameKit::Core::Observer<GameCoinTransition>> _coinsObserver;
};
