#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

class Cargo;
class DirectionHint;
class DrawItBridgeSettings;
class Floor;
class ResourceObject;
struct DrawItGlyphs;

// The DrawIt board's templates. Every cube is a lit opaque mesh and every flat picture (marks,
// shapes, arrows) comes from one atlas, so the whole board draws in a handful of batches.
class DrawItTemplates {
public:
    // The eight colour shapes, a white square and the hint arrow packed into one texture.
    static std::shared_ptr<const DrawItGlyphs> BuildGlyphs(const DrawItBridgeSettings& settings);

    static Template<Floor> FloorTile(std::shared_ptr<const DrawItGlyphs> glyphs);
    static Template<ResourceObject> Voxel(std::shared_ptr<const DrawItGlyphs> glyphs);
    static Template<Cargo> CargoArea(std::shared_ptr<const DrawItGlyphs> glyphs);
    // A unit ground slab whose top is at y = 0.
    static Template<Transform> GroundSlab(Color color);
    static Template<Transform> BorderPiece(Color color);
    static Template<DirectionHint> Hint(std::shared_ptr<const DrawItGlyphs> glyphs);
};
