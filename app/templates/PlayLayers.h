#pragma once

// The melting scene's physics layers and drawing order.
namespace PlayLayers {

constexpr int Target = 8;  // what flames and explosions query
constexpr int Fluid = 9;
constexpr int ColorContainer = 10;  // touched by nothing but the colour drops
constexpr int ColorDrop = 11;       // touches nothing but the colour containers

constexpr const char* TargetName = "TargetParticle";
constexpr const char* FluidName = "Fluid";
constexpr const char* ColorContainerName = "ColorContainer";
constexpr const char* ColorDropName = "ColorDrop";

// Sorting orders, back to front.
constexpr int PictureOrder = 0;
constexpr int HardPictureOrder = 1;
constexpr int FluidOrder = 5;
constexpr int ArmOrder = 10;
constexpr int JointOrder = 11;
constexpr int WheelOrder = 19;
constexpr int WeaponOrder = 20;
constexpr int FlameOrder = 25;
// Within the colour containers' own camera.
constexpr int ColorDropOrder = 0;
constexpr int ColorJarOrder = 1;  // light glass behind the fill, so the fill keeps its colour
constexpr int ColorFillOrder = 2;
constexpr int ColorGlyphOrder = 3;

// Names the layers and keeps drops from touching the picture: they fall through it. The colour
// containers and their drops touch only each other.
void Define();

}  // namespace PlayLayers
