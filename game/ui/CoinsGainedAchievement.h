#pragma once

#include "game/ui/GameAchievement.h"

// Won by earning a lifetime total of coins.
class CoinsGainedAchievement : public GameAchievement {
public:
    static constexpr const char* kKind = "CoinsGainedAchievement";

    void ReadFields(SettingsReader& reader) override;

protected:
    int CurrentCount() const override;
    int RequiredCount() const override { return _gainedCoins; }

private:
    int _gainedCoins = 10000;
};
