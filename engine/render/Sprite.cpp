/*
 * Builds sprites from a texture and a pixel rect, replacing unusable arguments with a warning
 * instead of failing. Both Create functions end in the longer one, so its checks cover them; the
 * public constructor does none.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Debug.h"

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    if (!texture) {
        Debug::LogWarning("Sprite::Create without a texture; the sprite shows the missing-texture placeholder");
        texture = Texture2D::missingTexture();
        // The caller's rect was measured on a texture that is not there, so it is replaced too.
        rect = Rect(0, 0, 1, 1);
    }
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // On a 100 × 100 texture, (50, 0, 100, 100) becomes (50, 0, 50, 100). The pivot is then taken
    // over the clipped rect.
    const Rect clipped = rect.Intersection(whole);
    if (!(clipped == rect))
        Debug::LogWarning(fmt::format("Sprite::Create: rect ({}, {}, {}, {}) lies outside texture '{}' ({}x{}); "
                                      "clipped", rect.x, rect.y, rect.width, rect.height, texture->name(),
                                      texture->width(), texture->height()));
    // size() divides by this value, so zero would give no finite size and a negative one a
    // mirrored quad.
    if (pixelsPerUnit <= 0.0f) {
        Debug::LogWarning(fmt::format("Sprite::Create: pixelsPerUnit {} is not positive; using 100", pixelsPerUnit));
        pixelsPerUnit = 100.0f;
    }
    auto sprite = std::make_shared<Sprite>(texture, clipped, pivot, pixelsPerUnit, border);
    sprite->_name = texture->name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // Measured before the texture is moved away; a null one is passed on for the other Create to
    // replace.
    const Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                               : Rect(0, 0, 1, 1);
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::uvRect() const {
    const float w = static_cast<float>(_texture->width()), h = static_cast<float>(_texture->height());
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    // Rect (64, 0, 64, 128) in a 256 × 128 texture gives (0.25, 0, 0.25, 1).
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}
