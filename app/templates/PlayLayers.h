#pragma once

// The melting scene's physics layers (its drawing order is in GameSceneLayout).
namespace PlayLayers {

constexpr int Target = 8;  // what flames and explosions query
constexpr int Fluid = 9;
constexpr int ColorContainer = 10;  // touched by nothing but the colour drops
constexpr int ColorDrop = 11;       // touches nothing but the colour containers
constexpr int FluidField = 12;      // drawn only by the fluid surface's own camera, into its field

constexpr const char* TargetName = "TargetParticle";
constexpr const char* FluidName = "Fluid";
constexpr const char* ColorContainerName = "ColorContainer";
constexpr const char* ColorDropName = "ColorDrop";
constexpr const char* FluidFieldName = "FluidField";

// Names the layers and keeps drops from touching the picture: they fall through it. The colour
// containers and their drops touch only each other.
void Define();

}  // namespace PlayLayers
