#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

enum class UiFillMethod { None, Horizontal, Vertical, Radial360 };

// One image element. Coordinates are screen pixels, (0, 0) bottom-left, y up, unless a
// `transform` maps the rect's corners there (rotated or scaled UI).
struct UiImage {
    Rect rect;
    glm::mat3 transform{1.0f};             // 2D affine: local rect → screen pixels
    Color color = Color::white();
    std::shared_ptr<Texture2D> texture;    // null: plain colour
    Rect uv{0, 0, 1, 1};                   // part of the texture shown
    float cornerRadius = 0.0f;             // pixels; a rounded rectangle when above 0
    glm::vec4 slice{0.0f};                 // 9-slice borders in texture pixels (left, bottom, right, top)
    float sliceScale = 1.0f;               // screen pixels per texture pixel of the borders
    UiFillMethod fill = UiFillMethod::None;
    float fillAmount = 1.0f;               // 0..1
    int fillOrigin = 0;                    // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
                                           // radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
};

// One run of text laid out in `settings.rect` (screen pixels, or local when `transform` is set).
struct UiText {
    std::string_view text;
    const Font* font = nullptr;  // null: Font::Default()
    TextSettings settings;
    glm::mat3 transform{1.0f};
    Color color = Color::black();
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;   // share of the em, up to Font::DistanceRange()
    glm::vec2 shadowOffset{0.0f};
    Color shadowColor = Color::clear();
};

// One call of the UI batch: instances sharing a texture and clip rectangle.
struct UiDrawCall {
    std::shared_ptr<Texture2D> texture;  // white when only text and plain colour
    bool clipped = false;
    Rect clip;                           // screen pixels
    size_t first = 0;                    // into the list's instances
    size_t count = 0;
};

// The UI of one frame, drawn after every camera, above the world. The UI layer fills it while
// it walks its canvases: `SetSortingOrder` before each canvas, elements in hierarchy order,
// `PushClip`/`PopClip` around scroll views. Elements draw by canvas sorting order (lower first;
// the order they were added within one sorting order). The render system clears it after
// drawing each frame.
class UiDrawList {
public:
    void SetSortingOrder(int order) { _order = order; }
    // Later elements are clipped to `screenRect` (within any clip already pushed).
    void PushClip(Rect screenRect);
    void PopClip();

    void AddImage(const UiImage& image);
    // A sprite stretched over `rect`, 9-sliced when the sprite has borders and `sliced` is set.
    void AddSprite(const Sprite& sprite, Rect rect, Color color, bool sliced = false, float pixelsPerUnitMultiplier = 1.0f);
    void AddText(const UiText& text);

    void Clear();
    bool empty() const { return _items.empty(); }
    size_t elementCount() const { return _items.size(); }

    // Sorted and batched: instances and the calls that draw them. Images whose texture has a
    // place in `atlas` draw from its page, so icons of different textures share calls.
    void Build(std::vector<InstanceData>& instances, std::vector<UiDrawCall>& calls, TextureAtlas* atlas = nullptr) const;

private:
    struct Item {
        int order;
        int clip;  // index into _clips, -1 for none
        std::shared_ptr<Texture2D> texture;  // null: draws with any texture bound (text, plain colour)
        InstanceData instance;
    };
    void AddQuad(const glm::mat3& transform, Rect rect, Rect uv, Color color, const std::shared_ptr<Texture2D>& texture,
                 float kind, float p0, float p1 = 0.0f, float p2 = 0.0f, Color color2 = Color::clear());
    void AddSliced(const UiImage& image);
    void AddFilled(const UiImage& image);

    std::vector<Item> _items;
    std::vector<Rect> _clips;
    std::vector<int> _clipStack;
    int _order = 0;
};

// Element kinds of the UI program (InstanceData::params[1]).
namespace UiKind {
constexpr float Image = 0.0f;  // params: x unused, z corner radius
constexpr float Text = 1.0f;   // params: z outline width in distance units; color2 outline colour
constexpr float Radial = 2.0f; // params: x fill amount, z origin (0..3), w 1 clockwise / 0 not
constexpr float Untextured = 4.0f;  // added to Image or Radial: plain colour, the texture ignored
}  // namespace UiKind
