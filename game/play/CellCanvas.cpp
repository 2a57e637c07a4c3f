#include "game/play/CellCanvas.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

void CellCanvas::Create(int width, int height, const ::Texture2D* cellTexture, int maxSide) {
    const int side = std::max({1, width, height});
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
    _texels = _texture->mutableData().data();
    _stride = static_cast<size_t>(_texture->width()) * 4;
    _texture->Apply();
}

namespace {

// As Color32 rounds, without a library call: this runs for every cell a flame touches.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void CellCanvas::Apply() {
    if (!_changed || !_texture) return;
    _changed = false;
    _texture->Apply();
}

void CellCanvas::Paint(int x, int y, Color color) {
    if (!_texels) return;
    const int k = _texelsPerCell;
    const size_t stride = _stride;
    uint8_t* data = _texels;
    _changed = true;
    if (!_pattern) {
        uint8_t* p = data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
        p[0] = Byte(color.r);
        p[1] = Byte(color.g);
        p[2] = Byte(color.b);
        p[3] = Byte(color.a);
    } else {
        for (int j = 0; j < k; ++j) {
            uint8_t* row = data + static_cast<size_t>(y * k + j) * stride + static_cast<size_t>(x * k) * 4;
            for (int i = 0; i < k; ++i) {
                const Color c = color * _pattern[static_cast<size_t>(j) * k + i];
                row[i * 4 + 0] = Byte(c.r);
                row[i * 4 + 1] = Byte(c.g);
                row[i * 4 + 2] = Byte(c.b);
                row[i * 4 + 3] = Byte(c.a);
            }
        }
    }
}
