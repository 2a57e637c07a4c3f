#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite as a quad in the object's XY plane, tinted by `color` × the material colour.
// Without a sprite nothing is drawn. In `Sliced` mode `size` (world units) replaces the sprite's
// own size.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    glm::vec2 size() const;
    void SetSize(glm::vec2 size) { _size = size; }

    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;

private:
    glm::mat4 QuadMatrix(const glm::mat4& world) const;

    std::shared_ptr<Sprite> _sprite;
    glm::vec2 _size{1.0f};
};
