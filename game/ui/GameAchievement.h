#pragma once

#include <memory>
#include <string>

#include "game/settings/SettingsAsset.h"

// A condition that wins a skin. `Name` is a format text: "{0}" stands for the player's count,
// "{1}" for the count required.
class GameAchievement : public SettingsAsset {
public:
    static constexpr const char* kKind = "GameAchievement";

    std::string Name;

    virtual bool IsAchievementUnlocked() const { return CurrentCount() >= RequiredCount(); }
    virtual std::string GetName() const;

    // The record a skin names in its GameAchievement field; nullptr when there is none.
    static std::shared_ptr<const GameAchievement> Find(const std::string& name);

    void ReadFields(SettingsReader& reader) override;

protected:
    virtual int CurrentCount() const = 0;
    virtual int RequiredCount() const = 0;
};
