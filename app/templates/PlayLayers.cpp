/*
 * Names the melting scene's layers and sets which pairs of them may collide.
 */
#include "app/templates/PlayLayers.h"

#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"

void PlayLayers::Define() {
    LayerMask::SetLayerName(Target, TargetName);
    LayerMask::SetLayerName(Fluid, FluidName);
    Physics2D::IgnoreLayerCollision(Target, Fluid);
    Physics2D::IgnoreLayerCollision(Target, Target);
    LayerMask::SetLayerName(ColorContainer, ColorContainerName);
    LayerMask::SetLayerName(ColorDrop, ColorDropName);
    LayerMask::SetLayerName(FluidField, FluidFieldName);
    for (int layer = 0; layer < LayerMask::Count; ++layer) {
        // The third argument says whether to ignore the pair; it is false only for containers
        // against drops, so that pair still collides.
        Physics2D::IgnoreLayerCollision(ColorContainer, layer, layer != ColorDrop);
        Physics2D::IgnoreLayerCollision(ColorDrop, layer, layer != ColorContainer);
    }
}
