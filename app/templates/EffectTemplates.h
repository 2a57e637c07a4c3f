#pragma once

// The particle effects the settings and skins name: "FlameEffect" and "StrongFlameEffect" (as
// long as the blowtorch's reach), "ShortFlameEffect" and "ShortStrongFlameEffect" (the wheel of
// fire's), "HardTargetDestroyEffect" and "VictoryEffect".
namespace EffectTemplates {

void Register();

}  // namespace EffectTemplates
