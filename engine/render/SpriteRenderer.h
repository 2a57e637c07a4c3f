#pragma once

#include <array>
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

protected:
    Look CompareLook() override;

private:
    glm::mat4 QuadMatrix(const glm::mat4& world) const;

    struct DrawnLook {
        const Sprite* sprite = nullptr;
        glm::ivec2 textureSize{0};       // the sprite's texture rect follows its texture's size
        std::array<float, 4> color{};
        bool flipX = false, flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        glm::vec2 size{0.0f};
        bool operator==(const DrawnLook&) const = default;
    };
    DrawnLook _drawn;
    std::shared_ptr<Sprite> _drawnSprite;  // held, so that no new sprite takes its address

    std::shared_ptr<Sprite> _sprite;
    glm::vec2 _size{1.0f};
};
