/*
 * Turns the stored level number into a level to play. Numbers inside the list are used as its
 * index; higher ones draw a level at random, seeded so that the draw can be repeated. Unplayable
 * levels are removed while reading, so indices count only the levels left.
 */
#include "game/settings/LevelSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/flow/CacheManager.h"
#include "game/flow/DateTime.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/SettingsReader.h"

int LevelSettings::GetCurrentLevel() const {
    int level = CacheManager::GetLevel();
    if (level < 0) {
        Debug::LogWarning("stored level number " + std::to_string(level) + " is negative; playing level 0");
        level = 0;
    }
    const int count = static_cast<int>(Levels.size());
    if (level < count) return level;
    // A minimum beyond the list falls back to 0: with 3 levels, the default of 5 would leave
    // nothing to draw from.
    const int lowerBound = MinimumReplayableLevel >= 0 && MinimumReplayableLevel < count ? MinimumReplayableLevel : 0;
    // Seeding with the level number makes a retry of the same number play the same picture.
    Random::InitState(static_cast<uint32_t>(level));
    const int drawn = Random::Range(lowerBound, count);
    // Back to a fresh sequence: the clock's, or one drawn from the run's seed and the level.
    const std::optional<uint32_t> runSeed = Random::runSeed();
    // Without a new seed, all later random draws would repeat on each retry too. The multiplier is
    // odd, so under one run seed different level numbers give different seeds.
    Random::InitState(runSeed ? *runSeed ^ (0x9e3779b9u * static_cast<uint32_t>(level + 1))
                              : static_cast<uint32_t>(DateTime::Now().Ticks()));
    return drawn;
}

std::shared_ptr<const LevelData> LevelSettings::GetCurrentLevelData() const {
    const DebugSettings& debug = ObjectExtensions::DebugSettings(this);
    if (Application::isDevelopmentBuild() && debug.UseDebugLevel) return debug.DebugLevelData;
    if (Levels.empty()) {
        Debug::LogError("LevelSettings '" + assetName() + "' lists no levels; the scene has no picture");
        return nullptr;
    }
    // GetCurrentLevel needs at least one level, which the check above ensures.
    const int index = GetCurrentLevel();
    return Levels[index];
}

void LevelSettings::ReadFields(SettingsReader& reader) {
    reader.Read("MinimumReplayableLevel", MinimumReplayableLevel, 0, 1000000);
    reader.ReadRecords("Levels", Levels);
    // Shifts the later levels down: if the second of five is dropped, stored number 1 plays the
    // file's third.
    std::erase_if(Levels, [](const auto& level) { return !level->playable(); });
}

std::string LevelSettings::Unusable() const { return Levels.empty() ? "lists no level that can be played" : ""; }
