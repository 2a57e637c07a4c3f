#pragma once

#include <array>
#include <memory>

#include "bridge/NormalizedColorType.h"

class Sprite;

// The pictures the board draws from one texture, so that tiles, voxels, marks and hints join one
// batch: the shape of each colour, a plain white square and the hint's arrow.
struct DrawItGlyphs {
    std::array<std::shared_ptr<Sprite>, 8> glyphs;
    std::shared_ptr<Sprite> white;
    std::shared_ptr<Sprite> arrow;

    const std::shared_ptr<Sprite>& Glyph(NormalizedColorType type) const { return glyphs[static_cast<size_t>(type) % 8]; }
};
