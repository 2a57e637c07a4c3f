#pragma once

class BombGenerator;
class BombManager;
class MainTargetGenerator;
struct PicturePlacement;

// The bombs of the melting scene: the static bombs' generator moved onto the picture's main
// generator (the bomb texture shares the picture's grid) with its bomb template, and the
// BombManager with its lane above the picture. Returns the manager.
BombManager* BuildBombRig(const PicturePlacement& picture, BombGenerator& generator, MainTargetGenerator& picturesMain);
