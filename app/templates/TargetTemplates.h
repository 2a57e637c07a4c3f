#pragma once

#include "engine/core/GameObject.h"

class FluidParticle;
class TargetParticle;

// The pixel targets' templates: a unit square (the generator scales it to its cell) with a
// trigger collider on the target layer, hit points and a hidden drop of `dropSize` world units.
namespace TargetTemplates {

Template<FluidParticle> Fluid(float dropSize);
Template<TargetParticle> MainTarget(Template<FluidParticle> fluid);
// Drawn with the heat-blend shader: its "_Factor" makes it glow as it loses hit points.
Template<TargetParticle> HardTarget(Template<FluidParticle> fluid);

}  // namespace TargetTemplates
