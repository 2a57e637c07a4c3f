#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Color.h"

class Texture2D;

// The look of a picture's cells as one texture: every cell is `texelsPerCell` texels square,
// its colour times the cell sprite's pattern, so a whole picture is one quad to draw. Painting
// a cell touches only its own texels; the texture is uploaded when drawn after it was applied.
class CellCanvas {
public:
    // `cellTexture`: the pattern of one cell (none: a plain cell); the texture side is kept
    // within `maxSide` texels by drawing big grids with fewer texels a cell.
    void Create(int width, int height, const ::Texture2D* cellTexture, int maxSide = 1024);
    // Changes a cell's texels; Apply marks the texture for upload once after a batch of them.
    void Paint(int x, int y, Color color);
    void Clear(int x, int y) { Paint(x, y, Color(0.0f, 0.0f, 0.0f, 0.0f)); }
    void Apply();

    const std::shared_ptr<::Texture2D>& texture() const { return _texture; }
    int texelsPerCell() const { return _texelsPerCell; }

private:
    std::shared_ptr<::Texture2D> _texture;
    std::unique_ptr<Color[]> _pattern;  // texelsPerCell² multipliers, or none for a plain cell
    uint8_t* _texels = nullptr;  // the texture's own pixels, which keep their size
    size_t _stride = 0;
    int _texelsPerCell = 1;
    bool _changed = false;
};
