#pragma once

// The particle effects the settings and skins name: "FlameEffect", "StrongFlameEffect",
// "HardTargetDestroyEffect" and "VictoryEffect".
namespace EffectTemplates {

void Register();

}  // namespace EffectTemplates
