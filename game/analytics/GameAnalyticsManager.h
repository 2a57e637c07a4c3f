#pragma once

#include "kit/core/SingletonComponent.h"

// Starts the game-analytics service once the tracking-consent question is settled: at once on
// a platform without the prompt, else after the player answered.
class GameAnalyticsManager final : public TremoGameKit::Core::SingletonComponent<GameAnalyticsManager> {
public:
    void InitGameAnalytics();

    void Start() override;
    void OnDestroy() override;

private:
    uint32_t _resolvedListener = 0;
};
