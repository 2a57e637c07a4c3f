#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Color.h"

class Texture2D;

// The look of a picture's cells as one texture: every cell is `texelsPerCell` texels square,
// its colour times the cell sprite's pattern, so a whole picture is one quad to draw. Painting
// a cell touches only its own texels; the texture is uploaded when drawn after it was applied,
// and only when some texel really changed.
class CellCanvas {
public:
    // `cellTexture`: the pattern of one cell (none: a plain cell); the texture side is kept
    // within `maxSide` texels by drawing big grids with fewer texels a cell.
    void Create(int width, int height, const ::Texture2D* cellTexture, int maxSide = 1024);
    // Changes a cell's texels; Apply marks the texture for upload once after a batch of them.
    void Paint(int x, int y, Color color) {
        if (_pattern) return PaintPattern(x, y, color);
        if (_texels) Store(static_cast<size_t>(y) * _width + static_cast<size_t>(x), Pack(color));
    }
    // Paints from + (to − from) × t, t clamped to [0, 1]: a cell's heat look.
    void PaintBlend(int x, int y, Color from, Color to, float t) {
        if (_pattern) return PaintPattern(x, y, from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        if (_texels) Store(static_cast<size_t>(y) * _width + static_cast<size_t>(x), PackBlend(from, to, t));
    }
    void Clear(int x, int y) { Paint(x, y, Color(0.0f, 0.0f, 0.0f, 0.0f)); }
    // Every cell from RGBA bytes laid out as the grid: with one plain texel a cell the texel is the
    // pixel itself (a transparent one cleared), so no conversion is needed. Patterned: nothing.
    void CopyPixels(const uint8_t* rgba);
    void Apply();

    const std::shared_ptr<::Texture2D>& texture() const { return _texture; }
    int texelsPerCell() const { return _texelsPerCell; }
    bool plain() const { return !_pattern; }

    // As Color32 rounds each clamped channel, all four at once: this runs for every cell a flame
    // touches. Gives the texel's bytes in memory order.
    static uint32_t Pack(Color color) {
#if defined(__SSE2__)
        return PackLanes(_mm_loadu_ps(&color.r));
#else
        const float channels[4] = {color.r, color.g, color.b, color.a};
        uint8_t bytes[4];
        for (int i = 0; i < 4; ++i) bytes[i] = Byte(channels[i]);
        uint32_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
#endif
    }
    static uint32_t PackBlend(Color from, Color to, float t) {
        const float f = std::clamp(t, 0.0f, 1.0f);
#if defined(__SSE2__)
        const __m128 low = _mm_loadu_ps(&from.r);
        return PackLanes(_mm_add_ps(low, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&to.r), low), _mm_set1_ps(f))));
#else
        return Pack(from + (to - from) * f);
#endif
    }

private:
    static uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
#if defined(__SSE2__)
    static uint32_t PackLanes(__m128 channels) {
        const __m128 clamped = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        const __m128i bytes = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        const __m128i words = _mm_packs_epi32(bytes, bytes);
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
#endif
    void Store(size_t texel, uint32_t word) {
        uint8_t* at = _texels + texel * 4;
        uint32_t old;
        std::memcpy(&old, at, sizeof old);
        if (old == word) return;
        std::memcpy(at, &word, sizeof word);
        Changed(texel, texel);
    }
    // The rows between the first and last texel changed are all that is uploaded.
    void Changed(size_t first, size_t last) {
        _changed = true;
        _firstChanged = std::min(_firstChanged, first);
        _lastChanged = std::max(_lastChanged, last);
    }
    void PaintPattern(int x, int y, Color color);

    std::shared_ptr<::Texture2D> _texture;
    std::unique_ptr<Color[]> _pattern;  // texelsPerCell² multipliers, or none for a plain cell
    uint8_t* _texels = nullptr;  // the texture's own pixels, which keep their size
    size_t _stride = 0;
    size_t _width = 0;  // cells a row
    size_t _height = 0;
    int _texelsPerCell = 1;
    bool _changed = false;
    size_t _firstChanged = SIZE_MAX, _lastChanged = 0;  // texels, row by row
};
