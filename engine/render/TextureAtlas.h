#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

struct InstanceData;

// Small textures copied into shared pages the first time they are drawn, so that draws of
// different sprites and icons join one call. Each texture sits in its page with a border of its
// own edge (or wrapped) texels, so filtering at its edges reads what it would read alone.
// A texture whose pixels keep changing, or that is too large, stays on its own. The space of
// textures that no longer exist is taken back between frames (see BeginFrame).
class TextureAtlas {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kMaxSide = 1024;  // larger textures would crowd a page

    struct Placement {
        std::shared_ptr<Texture2D> page;
        Rect uv;  // where the texture's [0, 1]² lies in the page
    };

    // Before a frame's batches are mapped: lets go of textures that no longer exist and, once the
    // space they held adds up to a sixteenth of a page, starts the pages afresh; the living
    // textures are packed again as they are next drawn. Scene after scene reloads its sprites:
    // without this, each load would add their copies to the pages for good.
    void BeginFrame();
    // The page holding `texture`, packed now if it fits; null when it draws on its own.
    const Placement* Find(const std::shared_ptr<Texture2D>& texture);
    // Moves an instance's texture rect from its texture's space into its page's.
    static void Remap(InstanceData& instance, Rect placement);
    size_t pageCount() const { return _pages.size(); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<Texture2D> texture;
        std::vector<Shelf> shelves;
        int top = 0;
        bool singleTexelsOnly = true;
    };
    struct Entry {
        LifelinePtr owner;
        Placement placement;
        uint32_t version = 0;
        int x = 0, y = 0, width = 0, height = 0;  // the texture's pixels in the page
        int changes = 0;
        bool alone = false;
    };

    bool Pack(const Texture2D& texture, Entry& entry);
    static void Copy(const Texture2D& texture, const Entry& entry, Texture2D& page);
    void Forget();

    std::vector<Page> _pages;
    std::unordered_map<const Lifeline*, Entry> _entries;
    long long _wastedTexels = 0;  // held in pages by textures that no longer exist
    int _lookups = 0;
};
