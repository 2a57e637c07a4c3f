/*
 * Holds pictures as rows of bytes in processor memory and tracks which part of them still has to
 * reach the graphics side. Reads go through Texel, which wraps the coordinates and expands the
 * stored format, while writes fill the bytes directly. Writing a pixel announces nothing: the
 * caller finishes with Apply, which raises the version. An uploader passes the version it last
 * sent to ChangedSince, sends the block it gets back and then calls ForgetChanges. Render targets
 * hold zero bytes, so the pixel methods must cope with empty data even when width and height are
 * not zero.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

// The new texture is not shared yet and its constructor has raised the version, so the pixel needs
// no Apply.
std::shared_ptr<Texture2D> SolidTexture(Color32 color, const char* name) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixels32({color});
    texture->SetName(name);
    texture->filterMode = FilterMode::Point;
    return texture;
}

// The % operator keeps the sign of the dividend: -1 % 4 is -1, which becomes 3, the last texel of
// a row of four. The size must be positive.
int PositiveModulo(int value, int size) {
    const int m = value % size;
    return m < 0 ? m + size : m;
}

}  // namespace

// The format is set before the body runs because Reinitialize sizes the buffer from it through
// Bpp.
Texture2D::Texture2D(int width, int height, TextureFormat format) : _format(format) {
    Reinitialize(width, height);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
    int width = 0, height = 0, channels = 0;
    // A small file may claim a huge picture; refuse it before decoding asks for gigabytes.
    constexpr long long kLargestPixelCount = 4096LL * 4096LL;
    // stbi_info reads only the header. When it fails, control falls through to stbi_load, which
    // fails in turn and supplies the reason for the log.
    if (stbi_info(path.c_str(), &width, &height, &channels) &&
        static_cast<long long>(width) * height > kLargestPixelCount) {
        Debug::LogError(fmt::format("Texture '{}' claims {} x {} pixels, more than a texture of the game may have; "
                                    "drawing the missing-texture placeholder instead", path.string(), width, height));
        return missingTexture();
    }
    stbi_set_flip_vertically_on_load_thread(1);  // files store the top row first; we keep bottom first
    // Asking for 4 channels makes the buffer width × height × 4 bytes whatever the file holds,
    // which is what the RGBA32 copy below relies on. The buffer belongs to stb and is freed with
    // stbi_image_free.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = std::filesystem::exists(path) ? stbi_failure_reason() : "file not found";
        Debug::LogError(fmt::format("Texture '{}' could not be loaded ({}); drawing the missing-texture "
                                    "placeholder instead", path.string(), reason ? reason : "unknown"));
        return missingTexture();
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::memcpy(texture->_data.data(), pixels, static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    texture->_name = path.stem().string();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(const std::string& name) {
    std::filesystem::path path = Application::assetsPath() / "textures" / name;
    // The suffix is appended, not swapped in, so "hero.v2" becomes "hero.v2.png". The comparison
    // is case-sensitive.
    if (path.extension() != ".png") path += ".png";
    return Load(path);
}

// One instance serves every failed load, so writing to it or destroying it would show wherever it
// is drawn.
const std::shared_ptr<Texture2D>& Texture2D::missingTexture() {
    static const std::shared_ptr<Texture2D> missing = [] {
        auto texture = SolidTexture({255, 0, 255, 255}, "missing");
        texture->_missing = true;
        return texture;
    }();
    return missing;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = SolidTexture({255, 255, 255, 255}, "white");
    return white;
}

bool Texture2D::Wrap(int& x, int& y) const {
    // An empty texture has no texel to wrap to: the modulo would divide by zero and the clamp
    // would get an upper bound below its lower one.
    if (_width <= 0 || _height <= 0) return false;
    if (wrapMode == TextureWrapMode::Repeat) {
        x = PositiveModulo(x, _width);
        y = PositiveModulo(y, _height);
    } else {
        x = std::clamp(x, 0, _width - 1);
        y = std::clamp(y, 0, _height - 1);
    }
    return true;
}

Color Texture2D::Texel(int x, int y) const {
    if (_data.empty() || !Wrap(x, y)) return Color::clear();
    // Widening y first keeps the product from overflowing int.
    const uint8_t* p = &_data[(static_cast<size_t>(y) * _width + x) * Bpp()];
    if (_format == TextureFormat::Alpha8) return Color32(255, 255, 255, p[0]);
    return Color32(p[0], p[1], p[2], p[3]);
}

Color Texture2D::GetPixel(int x, int y) const { return Texel(x, y); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (_width <= 0 || _height <= 0) return Color::clear();
    // Texel centres lie at half-integers, so half a texel is taken off. With width 4, u = 0.5
    // gives fx = 1.5, an even mix of texels 1 and 2. At u = 0, fx is -0.5 and texel -1 takes part,
    // which Clamp reads as texel 0 and Repeat as texel 3.
    const float fx = u * _width - 0.5f, fy = v * _height - 0.5f;
    if (filterMode == FilterMode::Point)
        return Texel(static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f)));
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color bottom = Color::LerpUnclamped(Texel(x0, y0), Texel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) colors.push_back(Texel(x, y));
    return colors;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> colors;
    colors.reserve(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) colors.push_back(Texel(x, y));
    return colors;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Unlike reads, writes do not wrap. The empty test covers render targets, whose size passes
    // the range checks.
    if (x < 0 || y < 0 || x >= _width || y >= _height || _data.empty()) return;
    uint8_t* p = &_data[(static_cast<size_t>(y) * _width + x) * Bpp()];
    const Color32 c = color;
    if (_format == TextureFormat::Alpha8) {
        p[0] = c.a;
        return;
    }
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != static_cast<size_t>(_width) * _height) {
        Debug::LogWarning(fmt::format("Texture2D '{}': SetPixels got {} colours for {}x{} pixels; ignored", _name,
                                      colors.size(), _width, _height));
        return;
    }
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, colors[static_cast<size_t>(y) * _width + x]);
}

// A wrong count refuses the whole call, leaving the old pixels untouched.
void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != static_cast<size_t>(_width) * _height) {
        Debug::LogWarning(fmt::format("Texture2D '{}': SetPixels32 got {} colours for {}x{} pixels; ignored",
                                      _name, colors.size(), _width, _height));
        return;
    }
    if (isRenderTarget()) return;
    if (_format == TextureFormat::RGBA32) {
        // Copying whole rows at once relies on Color32 being four bytes in the order r, g, b, a.
        std::memcpy(_data.data(), colors.data(), _data.size());
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) _data[i] = colors[i].a;
}

void Texture2D::ChangedWhole() {
    ++_version;
    // Moving the start of the blocks up to the new version makes every older version fall out of
    // range in ChangedSince, which then answers with the whole texture.
    _blocksSince = _version;
    _changed = {};
}

void Texture2D::Apply() { ChangedWhole(); }

void Texture2D::Apply(int x, int y, int width, int height) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
    // The version rises even when the clipped block is empty.
    ++_version;
    if (x1 <= x0 || y1 <= y0) return;
    if (_changed.empty()) {
        _changed = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    // Far corners are worked out before x and y move, since they depend on the old origin. Joining
    // columns 2 to 5 with 10 to 12 marks 2 to 12, including the unchanged ones between.
    const int cx1 = std::max(x1, _changed.x + _changed.width), cy1 = std::max(y1, _changed.y + _changed.height);
    _changed.x = std::min(x0, _changed.x);
    _changed.y = std::min(y0, _changed.y);
    _changed.width = cx1 - _changed.x;
    _changed.height = cy1 - _changed.y;
}

Texture2D::Block Texture2D::ChangedSince(uint32_t version) const {
    if (version == _version) return {};
    // If Apply() made version 6 and a block made 7, a holder of 6 gets the block and a holder of 5
    // the whole texture.
    if (version >= _blocksSince && version < _version) return _changed;
    return {0, 0, _width, _height};
}

// Another holder of an older version gets the whole texture from here on, since the joined block
// is gone.
void Texture2D::ForgetChanges() {
    _blocksSince = _version;
    _changed = {};
}

void Texture2D::Reinitialize(int width, int height) {
    if (width < 0 || height < 0) {
        Debug::LogWarning(fmt::format("Texture2D: size {}x{} is negative; using 0x0", width, height));
        width = height = 0;
    }
    _width = width;
    _height = height;
    _data.assign(static_cast<size_t>(width) * height * Bpp(), 0);
    ChangedWhole();
}

std::shared_ptr<Texture2D> Texture2D::ResampledCopy(int width, int height) const {
    auto copy = std::make_shared<Texture2D>(width, height, _format);
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    copy->_name = _name;
    // A filtered blit samples each destination pixel at its centre, with the source's filter and wrap.
    for (int y = 0; y < copy->_height; ++y)
        for (int x = 0; x < copy->_width; ++x)
            copy->SetPixel(x, y, GetPixelBilinear((x + 0.5f) / width, (y + 0.5f) / height));
    return copy;
}

// Adopting the pixels keeps this object, so whoever shares it sees the new size.
void Texture2D::Resize(int width, int height) {
    auto copy = ResampledCopy(width, height);
    _width = copy->_width;
    _height = copy->_height;
    _data = std::move(copy->_data);
    ChangedWhole();
}

bool Texture2D::SaveToPng(const std::filesystem::path& path) const {
    if (isRenderTarget()) {
        Debug::LogError(fmt::format("Texture '{}' is a render target with no pixels here; not written to {}", _name,
                                    path.string()));
        return false;
    }
    const size_t stride = static_cast<size_t>(_width) * Bpp();
    std::vector<uint8_t> topFirst(_data.size());
    for (int y = 0; y < _height; ++y)
        std::memcpy(&topFirst[(_height - 1 - y) * stride], &_data[y * stride], stride);
    const bool ok = _width > 0 && _height > 0 &&
                    stbi_write_png(path.c_str(), _width, _height, Bpp(), topFirst.data(), static_cast<int>(stride)) != 0;
    if (!ok) Debug::LogError(fmt::format("Texture '{}' could not be written to {}", _name, path.string()));
    return ok;
}

void Texture2D::DestroyNow() {
    MarkDestroyed();
    _data.clear();
    _data.shrink_to_fit();
    // Others may still hold the pointer; with a zero size their reads give clear and their writes
    // do nothing.
    _width = _height = 0;
}
