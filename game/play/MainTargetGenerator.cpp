/*
 * Feeds the level's main picture, its cell size and its rules to TargetGenerator, and reports the
 * generated total and each killed target to the GameManager. Picture and heat colour come from the
 * same cached level, so they cannot belong to different ones.
 */
#include "game/play/MainTargetGenerator.h"

#include "engine/render/Texture2D.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/MainTargetParticle.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

// The member shares ownership, which keeps the returned plain pointer valid while this generator
// lives. A failed lookup is not remembered: the next call tries again.
const LevelData* MainTargetGenerator::Level() {
    if (!_level) _level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    return _level.get();
}

std::shared_ptr<::Texture2D> MainTargetGenerator::Texture2D() {
    const LevelData* level = Level();
    return level ? level->Texture : nullptr;
}

int MainTargetGenerator::Resolution() const { return ObjectExtensions::GameSettings(this).LogicTargetResolutionDefault; }

Color MainTargetGenerator::FixedHeatColor() {
    const LevelData* level = Level();
    // The level's colour counts only when its flag is set; otherwise, or without a level, the
    // general one applies.
    if (level && level->UseLevelSpecificHeatColor) return level->HeatColor;
    return ObjectExtensions::GameSettings(this).TargetHeatColor;
}

float MainTargetGenerator::Hp() const { return MainTargetParticle::Hp(); }
float MainTargetGenerator::RegenerationPerSecond() const { return MainTargetParticle::RegenerationPerSecond(); }
float MainTargetGenerator::RandomRotationStrength() const { return MainTargetParticle::RandomRotationStrength(); }
float MainTargetGenerator::RandomScaleStrength() const { return MainTargetParticle::RandomScaleStrength(); }

void MainTargetGenerator::OnTargetKilled(int x, int y) {
    TargetGenerator::OnTargetKilled(x, y);
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnMainResourceDetached();
}

void MainTargetGenerator::OnTargetsGenerated(int numberOfTargets) {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnMainTargetGenerated(numberOfTargets);
}
