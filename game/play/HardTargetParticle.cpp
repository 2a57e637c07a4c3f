/*
 * Reads the hard cells' rules from the game settings and computes their colour from damage.
 */
#include "game/play/HardTargetParticle.h"

#include <algorithm>

#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

namespace {
const GameSettings& Settings() { return ObjectExtensions::GameSettings(nullptr); }
}  // namespace

float HardTargetParticle::Hp() { return Settings().HardTargetParticleInitialHp; }
float HardTargetParticle::RegenerationPerSecond() { return Settings().HardTargetHpRegenerationPerSecond; }

// A factor of 1.5 gives the full heat colour plus a glow of 0.2: red +0.2, green +0.17, blue
// +0.11.
Color HardTargetParticle::Glow(Color original, Color heat, float factor) {
    Color c = original + (heat - original) * std::clamp(factor, 0.0f, 1.0f);
    const float glow = std::clamp(factor - 1.0f, 0.0f, 1.0f) * 0.4f;  // an overkill glows
    c.r += 1.0f * glow;
    c.g += 0.85f * glow;
    c.b += 0.55f * glow;
    return c;
}
