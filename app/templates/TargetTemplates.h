#pragma once

#include "engine/core/GameObject.h"

#include <memory>

class FluidParticle;
class Texture2D;

// What the pictures are made of: the drop a melted pixel becomes (`dropSize` world units
// across) and the pattern each kind of cell is drawn with.
namespace TargetTemplates {

Template<FluidParticle> Fluid(float dropSize);
std::shared_ptr<Texture2D> MainCellLook();
// A bevelled block: drawn tinted and glowing as it loses hit points.
std::shared_ptr<Texture2D> HardCellLook();

}  // namespace TargetTemplates
