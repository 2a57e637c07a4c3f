#include "game/play/MainTargetParticle.h"

#include "game/settings/GameSettings.h"

float MainTargetParticle::Hp() const { return Settings().TargetParticleInitialHp; }
float MainTargetParticle::RegenerationPerSecond() const { return Settings().TargetHpRegenerationPerSecond; }
float MainTargetParticle::RandomRotationStrength() const { return Settings().TargetParticleRandomRotationStrength; }
float MainTargetParticle::RandomScaleStrength() const { return Settings().TargetParticleRandomScaleStrength; }
