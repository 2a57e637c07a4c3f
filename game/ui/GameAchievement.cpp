/*
 * Loads achievement records by name and builds their display text. Find makes sure the concrete
 * kinds are registered before it asks for a record.
 */
#include "game/ui/GameAchievement.h"

#include "game/settings/SettingsAssets.h"
#include "game/settings/SettingsReader.h"
#include "game/ui/CoinsGainedAchievement.h"
#include "game/ui/ConsecutiveDaysWithLevelCompletedAchievement.h"
#include "game/ui/LevelCompletedAchievement.h"
#include "game/ui/PerkLengthAchievement.h"

namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search resumes after the inserted value, so a value that held the token itself could not
    // loop forever.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

void RegisterKinds() {
    // The static initialiser runs once, on the first call; later calls cost only a check. A new
    // achievement kind must be added to this list.
    static const bool registered = [] {
        SettingsAssets::RegisterKind<LevelCompletedAchievement>();
        SettingsAssets::RegisterKind<CoinsGainedAchievement>();
        SettingsAssets::RegisterKind<ConsecutiveDaysWithLevelCompletedAchievement>();
        SettingsAssets::RegisterKind<PerkLengthAchievement>();
        return true;
    }();
    (void)registered;
}

}  // namespace

// Works on a copy, so the format text survives: "Levels {0}/{1}" with 3 of 5 gives "Levels 3/5".
std::string GameAchievement::GetName() const {
    std::string name = Name;
    ReplaceAll(name, "{0}", std::to_string(CurrentCount()));
    ReplaceAll(name, "{1}", std::to_string(RequiredCount()));
    return name;
}

std::shared_ptr<const GameAchievement> GameAchievement::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    RegisterKinds();
    return SettingsAssets::Load<GameAchievement>(name);
}

void GameAchievement::ReadFields(SettingsReader& reader) { reader.Read("Name", Name); }
