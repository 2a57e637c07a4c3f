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
    _texture->Apply();
}

void CellCanvas::Paint(int x, int y, Color color) {
    if (!_texture) return;
    const int k = _texelsPerCell;
    const int stride = _texture->width() * 4;
    uint8_t* data = _texture->mutableData().data();
    if (!_pattern) {
        const Color32 c(color);
        uint8_t* p = data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    } else {
        for (int j = 0; j < k; ++j) {
            uint8_t* row = data + static_cast<size_t>(y * k + j) * stride + static_cast<size_t>(x * k) * 4;
            for (int i = 0; i < k; ++i) {
                const Color32 c(color * _pattern[static_cast<size_t>(j) * k + i]);
                row[i * 4 + 0] = c.r;
                row[i * 4 + 1] = c.g;
                row[i * 4 + 2] = c.b;
                row[i * 4 + 3] = c.a;
            }
        }
    }
    _texture->Apply();
}
