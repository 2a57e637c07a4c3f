/*
 * Keeps a grid picture in a texture's memory and uploads just the rows that changed. Create sets
 * the size and comes first; cells are then written by CopyPixels when a cell is one texel, or by
 * PaintPattern when it is a patterned block. Writes only widen a range of changed texels, and
 * nothing shows until Apply sends it.
 */
#include "game/play/CellCanvas.h"

#include "engine/render/Texture2D.h"

void CellCanvas::Create(int width, int height, const ::Texture2D* cellTexture, int maxSide) {
    const int side = std::max({1, width, height});
    // The longer side must fit maxSide: 1024 for a 100 × 60 grid gives 10 texels per cell, or
    // fewer if the cell texture is narrower. A side of 2000 would give 0 and is raised to 1.
    _texelsPerCell = cellTexture ? std::clamp(maxSide / side, 1, std::max(1, cellTexture->width())) : 1;
    _pattern.reset();
    if (cellTexture && _texelsPerCell > 1) {
        const int k = _texelsPerCell;
        auto pattern = cellTexture->ResampledCopy(k, k);
        _pattern = std::make_unique<Color[]>(static_cast<size_t>(k) * k);
        bool plain = true;
        for (int y = 0; y < k; ++y)
            for (int x = 0; x < k; ++x) {
                const Color texel = pattern->GetPixel(x, y);
                _pattern[static_cast<size_t>(y) * k + x] = texel;
                plain = plain && texel == Color::white();
            }
        // A plain white cell needs one texel.
        if (plain) {
            _pattern.reset();
            _texelsPerCell = 1;
        }
    }
    _texture = std::make_shared<::Texture2D>(std::max(1, width * _texelsPerCell), std::max(1, height * _texelsPerCell));
    _texture->filterMode = FilterMode::Point;
    _texture->SetName("PictureCells");
    // Points into the texture's own storage, so it must be taken again whenever the texture is
    // replaced.
    _texels = _texture->mutableData().data();
    _stride = static_cast<size_t>(_texture->width()) * 4;
    _width = static_cast<size_t>(std::max(0, width));
    _height = static_cast<size_t>(std::max(0, height));
    _texture->Apply();
}

void CellCanvas::CopyPixels(const uint8_t* rgba) {
    // One source pixel fills one texel, so a patterned canvas is left untouched here.
    if (!_texels || _pattern) return;
    const size_t count = _width * _height;
    uint8_t* out = _texels;
    const uint8_t* in = rgba;
    std::memcpy(out, in, count * 4);
    // Fully transparent pixels lose their hidden colour too: (200, 10, 10, 0) becomes all zeros.
    for (size_t i = 0; i < count; ++i)
        if (in[i * 4 + 3] == 0) std::memset(out + i * 4, 0, 4);
    // With no cells, count - 1 would wrap round to a huge index.
    if (count > 0) Changed(0, count - 1);
}

void CellCanvas::Apply() {
    if (!_changed || !_texture) return;
    const int texelsPerRow = _texture->width();
    // Texel indexes become rows: at 40 texels per row, changes from 85 to 130 cover rows 2 to 3,
    // and both are sent at full width.
    const int firstRow = static_cast<int>(_firstChanged / texelsPerRow), lastRow = static_cast<int>(_lastChanged / texelsPerRow);
    _texture->Apply(0, firstRow, texelsPerRow, lastRow - firstRow + 1);
    _changed = false;
    // An inverted, empty range, ready for the next change to set both ends.
    _firstChanged = SIZE_MAX;
    _lastChanged = 0;
}

// Needs the pattern made by Create, which exists exactly when a cell is wider than one texel.
void CellCanvas::PaintPattern(int x, int y, Color color) {
    if (!_texels) return;
    const int k = _texelsPerCell;
    for (int j = 0; j < k; ++j) {
        // With k = 4, cell (2, 1) starts at texel row 4, column 8, which is 32 bytes into that
        // row.
        uint8_t* row = _texels + static_cast<size_t>(y * k + j) * _stride + static_cast<size_t>(x * k) * 4;
        for (int i = 0; i < k; ++i) {
            const uint32_t word = Pack(color * _pattern[static_cast<size_t>(j) * k + i]);
            // Equal texels are skipped, so repainting a cell in its present colour causes no
            // upload.
            if (std::memcmp(row + i * 4, &word, sizeof word) == 0) continue;
            std::memcpy(row + i * 4, &word, sizeof word);
            const size_t texel = static_cast<size_t>(row + i * 4 - _texels) / 4;
            Changed(texel, texel);
        }
    }
}
