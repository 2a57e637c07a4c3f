#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/RenderQueue.h"

namespace {

constexpr int kBorder = 2;        // texels of edge around each texture: enough for bilinear reads
constexpr int kMaxChanges = 2;    // after this many edits a texture draws alone: each re-copy costs a copy and an upload

// A single texel (the white of plain sprites) reads the same under any filter.
bool AnyFilter(const Texture2D& texture) { return texture.width() == 1 && texture.height() == 1; }

float Unit(uint16_t v) { return static_cast<float>(v) / 65535.0f; }

uint16_t Unorm16(float value) {
    const float clamped = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return static_cast<uint16_t>(clamped * 65535.0f + 0.5f);
}

}  // namespace

const TextureAtlas::Placement* TextureAtlas::Find(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->format() != TextureFormat::RGBA32) return nullptr;
    if (texture->data().size() < static_cast<size_t>(texture->width()) * texture->height() * 4) return nullptr;
    ++_lookups;
    const LifelinePtr& owner = texture->lifeline();
    Entry& entry = _entries[owner.get()];
    if (!entry.owner) {
        entry.owner = owner;
        entry.alone = !Pack(*texture, entry);
        if (entry.alone) return nullptr;
        entry.version = texture->contentVersion();
        Copy(*texture, entry, *entry.placement.page);
        return &entry.placement;
    }
    if (entry.alone) return nullptr;
    if (entry.version != texture->contentVersion()) {
        const bool sameShape = texture->width() == entry.width && texture->height() == entry.height;
        if (!sameShape || ++entry.changes > kMaxChanges) {
            entry.alone = true;
            return nullptr;
        }
        entry.version = texture->contentVersion();
        Copy(*texture, entry, *entry.placement.page);
    }
    if (!AnyFilter(*texture) && entry.placement.page->filterMode != texture->filterMode) return nullptr;
    return &entry.placement;
}

void TextureAtlas::Remap(InstanceData& instance, Rect p) {
    const float u0 = Unit(instance.uv[0]), v0 = Unit(instance.uv[1]), u1 = Unit(instance.uv[2]), v1 = Unit(instance.uv[3]);
    instance.uv[0] = Unorm16(p.x + u0 * p.width), instance.uv[1] = Unorm16(p.y + v0 * p.height);
    instance.uv[2] = Unorm16(p.x + u1 * p.width), instance.uv[3] = Unorm16(p.y + v1 * p.height);
}

// Shelves: a texture goes on the first shelf tall enough and not much taller, else on a new one.
bool TextureAtlas::Pack(const Texture2D& texture, Entry& entry) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    const int cellW = w + 2 * kBorder, cellH = h + 2 * kBorder;
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (Page& page : _pages) {
            if (!AnyFilter(texture) && page.texture->filterMode != texture.filterMode) {
                // A page of single texels only (the white of plain sprites, often packed first)
                // reads the same under any filter: it takes the first real texture's, so that
                // plain and textured sprites still draw from one page.
                if (!page.singleTexelsOnly) continue;
                page.texture->filterMode = texture.filterMode;
            }
            Shelf* shelf = nullptr;
            for (Shelf& s : page.shelves)
                if (s.height >= cellH && s.height <= cellH + cellH / 2 && s.x + cellW <= kPageSide) {
                    shelf = &s;
                    break;
                }
            if (!shelf && page.top + cellH <= kPageSide) {
                page.shelves.push_back({page.top, cellH, 0});
                page.top += cellH;
                shelf = &page.shelves.back();
            }
            if (!shelf) continue;
            if (!AnyFilter(texture)) page.singleTexelsOnly = false;
            entry.x = shelf->x + kBorder, entry.y = shelf->y + kBorder, entry.width = w, entry.height = h;
            shelf->x += cellW;
            constexpr float side = static_cast<float>(kPageSide);
            entry.placement = {page.texture, Rect(entry.x / side, entry.y / side, w / side, h / side)};
            return true;
        }
        auto made = std::make_shared<Texture2D>(kPageSide, kPageSide);
        made->filterMode = texture.filterMode;
        made->SetName("atlas page " + std::to_string(_pages.size()));
        _pages.push_back({std::move(made), {}, 0});
    }
    return false;
}

// Rows are copied as they are; the border repeats the texels the texture's own wrap mode reads.
void TextureAtlas::Copy(const Texture2D& texture, const Entry& entry, Texture2D& page) {
    const int w = entry.width, h = entry.height;
    std::vector<uint8_t>& pixels = page.mutableData();
    const std::vector<uint8_t>& source = texture.data();
    for (int y = -kBorder; y < h + kBorder; ++y) {
        uint8_t* row = pixels.data() + (static_cast<size_t>(entry.y + y) * kPageSide + entry.x) * 4;
        if (y >= 0 && y < h) std::memcpy(row, source.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
        for (int x = -kBorder; x < w + kBorder; ++x) {
            if (x >= 0 && x < w && y >= 0 && y < h) continue;
            const Color32 c(texture.GetPixel(x, y));
            uint8_t* at = row + x * 4;
            at[0] = c.r, at[1] = c.g, at[2] = c.b, at[3] = c.a;
        }
    }
    // Only the texture's place is sent again, not the whole page.
    page.Apply(entry.x - kBorder, entry.y - kBorder, w + 2 * kBorder, h + 2 * kBorder);
}

void TextureAtlas::BeginFrame() {
    if (_lookups < 4096) return;  // a walk over the entries now and then is plenty
    _lookups = 0;
    Forget();
    // Starting afresh costs a copy of what lives and an upload of each page: worth it once the
    // dead leave holes a 512² texture could fill, since the living then spread over more pages
    // than they need and their draws split between them.
    if (_wastedTexels < static_cast<long long>(kPageSide) * kPageSide / 16) return;
    _pages.clear();
    _wastedTexels = 0;
    // What draws on its own stays so, holding no place: packing it again would only cost copies
    // until its edits sent it off once more.
    std::erase_if(_entries, [](const auto& item) { return !item.second.alone; });
    for (auto& [owner, entry] : _entries) entry.placement = {};
}

// Entries of textures that no longer exist let go of their lifelines; their space is counted
// as wasted until the pages start afresh.
void TextureAtlas::Forget() {
    std::erase_if(_entries, [this](const auto& item) {
        const Entry& entry = item.second;
        if (entry.owner->object) return false;
        if (entry.placement.page) _wastedTexels += static_cast<long long>(entry.width + 2 * kBorder) * (entry.height + 2 * kBorder);
        return true;
    });
}
