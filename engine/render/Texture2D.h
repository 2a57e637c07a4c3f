#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

// RenderTarget: half floats a channel, living on the graphics side only: a camera draws into it
// (Camera::SetTargetTexture) and materials sample it; it has no pixels here (reads give clear).
enum class TextureFormat { RGBA32, Alpha8, RenderTarget };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// Pixels in processor memory, uploaded to the graphics side when drawn after `Apply`.
// Pixel (0, 0) is the BOTTOM-left corner, rows go up. Out-of-range reads follow the wrap mode;
// out-of-range writes are ignored. An Alpha8 texture reads as white with the stored alpha.
// Textures are shared (`std::shared_ptr`); `Object::Destroy` frees the pixels early.
class Texture2D final : public Object {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    // A PNG file. A missing or undecodable file logs an error naming the path and yields the
    // shared 1×1 magenta "missing" texture (`isMissing()`), never nullptr.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);
    // "textures/<name>.png" under Application::assetsPath() (the ".png" may be given or not).
    static std::shared_ptr<Texture2D> LoadResource(const std::string& name);
    static const std::shared_ptr<Texture2D>& missingTexture();
    static const std::shared_ptr<Texture2D>& whiteTexture();

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    bool isRenderTarget() const { return _format == TextureFormat::RenderTarget; }
    bool isMissing() const { return _missing; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    Color GetPixel(int x, int y) const;
    // u, v in [0, 1] over the whole texture, sampled as the graphics hardware would with the
    // texture's filter mode (texel centres at half-integers).
    Color GetPixelBilinear(float u, float v) const;
    // Row by row from the bottom: index = x + y × width.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    void SetPixel(int x, int y, Color color);
    // A vector of the wrong length is refused with a warning.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    // Raw rows for uploads and file writes (bottom row first, 4 or 1 bytes per pixel).
    const std::vector<uint8_t>& data() const { return _data; }
    std::vector<uint8_t>& mutableData() { return _data; }

    // Marks the pixels for upload before the next draw.
    void Apply();
    // Marks only the block [x, x + width) × [y, y + height) changed (clipped to the texture):
    // the next upload sends the blocks marked since the last one, joined, not the whole texture.
    void Apply(int x, int y, int width, int height);
    uint32_t contentVersion() const { return _version; }

    struct Block {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const Block&) const = default;
    };
    // What changed since the content of `version`: one block holding every change, the whole
    // texture when `version` is older than what the blocks go back to, nothing when current.
    Block ChangedSince(uint32_t version) const;
    // Whoever uploaded the current content says so: later blocks start from here.
    void ForgetChanges();

    // New size, all pixels cleared (a fresh texture of that size).
    void Reinitialize(int width, int height);
    // A new texture of `width` × `height` holding this one resampled with its filter mode, as a
    // filtered full-screen copy into a render target of that size would produce.
    std::shared_ptr<Texture2D> ResampledCopy(int width, int height) const;
    // Resamples in place (`ResampledCopy` then adopt its pixels).
    void Resize(int width, int height);

    // Writes the texture as PNG (top row first, as files expect); false and an error when it fails.
    bool SaveToPng(const std::filesystem::path& path) const;

protected:
    void DestroyNow() override;

private:
    int Bpp() const { return _format == TextureFormat::RGBA32 ? 4 : _format == TextureFormat::Alpha8 ? 1 : 0; }
    bool Wrap(int& x, int& y) const;
    Color Texel(int x, int y) const;
    void ChangedWhole();

    std::vector<uint8_t> _data;
    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format;
    uint32_t _version = 1;
    uint32_t _blocksSince = 1;  // the version the changed block is counted from
    Block _changed;
    bool _missing = false;
};
