#pragma once

// The melting scene's physics layers and drawing order.
namespace PlayLayers {

constexpr int Target = 8;  // what flames and explosions query
constexpr int Fluid = 9;

constexpr const char* TargetName = "TargetParticle";
constexpr const char* FluidName = "Fluid";

// Sorting orders, back to front.
constexpr int PictureOrder = 0;
constexpr int HardPictureOrder = 1;
constexpr int FluidOrder = 5;
constexpr int ArmOrder = 10;
constexpr int JointOrder = 11;
constexpr int WheelOrder = 19;
constexpr int WeaponOrder = 20;
constexpr int FlameOrder = 25;

// Names the layers and keeps drops from touching the picture: they fall through it.
void Define();

}  // namespace PlayLayers
