#pragma once

#include <memory>

class DebugSettings;
class HardTargetGenerator;
class LevelData;
class LevelSettings;
class MainTargetGenerator;
struct PicturePlacement;

// The level the scene plays, chosen as the level settings do (the debug level in a development
// build that asks for it).
std::shared_ptr<const LevelData> LevelShownBy(const LevelSettings& levels, const DebugSettings& debug);

struct PictureRigParts {
    HardTargetGenerator* hard = nullptr;
    MainTargetGenerator* main = nullptr;
};

// The main and hard generators with their templates, and a dim backdrop behind the picture.
PictureRigParts BuildPictureRig(const PicturePlacement& placement);
