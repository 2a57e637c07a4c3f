#pragma once

#include "game/ui/GameAchievement.h"

// Won by buying a lifetime number of arm-length levels.
class PerkLengthAchievement : public GameAchievement {
public:
    static constexpr const char* kKind = "PerkLengthAchievement";

    void ReadFields(SettingsReader& reader) override;

protected:
    int CurrentCount() const override;
    int RequiredCount() const override { return _perkLengthLevel; }

private:
    int _perkLengthLevel = 5;
};
