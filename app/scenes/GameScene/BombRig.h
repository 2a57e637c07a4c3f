#pragma once

class Scene;
struct PicturePlacement;

// The bombs of the melting scene: the static bombs' template on the scene's BombGenerator (moved
// onto the picture's origin, as the bomb texture shares the picture's grid), the falling-bomb
// template and the effects the settings name, and the BombManager with its lane above the picture.
namespace BombRig {

void Add(Scene& scene, const PicturePlacement& picture);

}  // namespace BombRig
