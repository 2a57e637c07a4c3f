/*
 * Reads the main picture's cell rules from the game settings at each call, so nothing is cached
 * here.
 */
#include "game/play/MainTargetParticle.h"

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

namespace {
// The rules are static and have no component to name as the caller, hence the null.
const GameSettings& Settings() { return ObjectExtensions::GameSettings(nullptr); }
}  // namespace

float MainTargetParticle::Hp() { return Settings().TargetParticleInitialHp; }
float MainTargetParticle::RegenerationPerSecond() { return Settings().TargetHpRegenerationPerSecond; }
float MainTargetParticle::RandomRotationStrength() { return Settings().TargetParticleRandomRotationStrength; }
float MainTargetParticle::RandomScaleStrength() { return Settings().TargetParticleRandomScaleStrength; }
