#pragma once

#include "game/ui/GameAchievement.h"

// Won by completing a level on a streak of days.
class ConsecutiveDaysWithLevelCompletedAchievement : public GameAchievement {
public:
    static constexpr const char* kKind = "ConsecutiveDaysWithLevelCompletedAchievement";

    void ReadFields(SettingsReader& reader) override;

protected:
    int CurrentCount() const override;
    int RequiredCount() const override { return _consecutiveDaysWithLevelCompleted; }

private:
    int _consecutiveDaysWithLevelCompleted = 2;
};
