#pragma once

#include "game/ui/GameAchievement.h"

// Won by completing a number of levels (and moving on past them).
class LevelCompletedAchievement : public GameAchievement {
public:
    static constexpr const char* kKind = "LevelCompletedAchievement";

    // Levels still to complete, never below 0.
    int RemainingLevelsToUnlock() const;

    void ReadFields(SettingsReader& reader) override;

protected:
    int CurrentCount() const override;
    int RequiredCount() const override { return _numberOfLevelCompleted; }

private:
    int _numberOfLevelCompleted = 1;
};
