#include "app/templates/PlayLayers.h"

#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"

void PlayLayers::Define() {
    LayerMask::SetLayerName(Target, TargetName);
    LayerMask::SetLayerName(Fluid, FluidName);
    Physics2D::IgnoreLayerCollision(Target, Fluid);
    Physics2D::IgnoreLayerCollision(Target, Target);
    LayerMask::SetLayerName(ColorGathering, ColorGatheringName);
    for (int layer = 0; layer < LayerMask::Count; ++layer)
        if (layer != ColorGathering) Physics2D::IgnoreLayerCollision(ColorGathering, layer);
}
