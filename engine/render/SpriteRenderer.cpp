/*
 * Turns a sprite into one quad instance whose matrix carries size, pivot and flips. CompareLook
 * tells Renderer::Gather whether Collect has to run again.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderBounds.h"

glm::vec2 SpriteRenderer::size() const {
    if (drawMode == SpriteDrawMode::Sliced || !_sprite) return _size;
    return _sprite->size();
}

// Maps the unit quad ([-0.5, 0.5]²) onto the sprite's rect around its pivot.
glm::mat4 SpriteRenderer::QuadMatrix(const glm::mat4& world) const {
    const glm::vec2 extent = size();
    const glm::vec2 pivot = _sprite ? _sprite->pivot() : glm::vec2(0.5f);
    // From the pivot to the quad's centre: size (2, 1) with pivot (0, 0) gives (1, 0.5), so the
    // quad spans 0 to 2 and 0 to 1. A flip negates the offset as well as the scale, mirroring the
    // sprite about its pivot: here x runs from -2 to 0.
    glm::vec2 offset = (glm::vec2(0.5f) - pivot) * extent;
    glm::vec2 scale = extent;
    if (flipX) scale.x = -scale.x, offset.x = -offset.x;
    if (flipY) scale.y = -scale.y, offset.y = -offset.y;
    glm::mat4 m = world;
    // Done before the axes are scaled, since the offset is already in the sprite's full size.
    m[3] += m[0] * offset.x + m[1] * offset.y;
    m[0] *= scale.x;
    m[1] *= scale.y;
    return m;
}

Bounds SpriteRenderer::bounds() const { return QuadBounds(QuadMatrix(transform().localToWorldMatrix())); }

void SpriteRenderer::Collect(RenderQueue& queue) {
    if (!_sprite) return;
    const Material& mat = *sharedMaterial();
    const std::shared_ptr<Texture2D>& texture = _sprite->texture();
    const glm::mat4 m = QuadMatrix(queue.WorldMatrix(transform()));
    InstanceData& instance = queue.Add(KeyFor(mat, texture.get(), MeshKind::Quad), texture, glm::vec3(m[3]));
    instance.SetModel(m);
    instance.SetColor(color * mat.color());
    instance.SetColor2(mat.heatColor());
    instance.SetUv(_sprite->uvRect());
    instance.SetParams(mat.factor());
}

Renderer::Look SpriteRenderer::CompareLook() {
    const Texture2D* texture = _sprite ? _sprite->texture().get() : nullptr;
    // Has to cover what Collect reads beyond transform, material and sorting; a value left out
    // could change without the kept instance following.
    const Look look = Remember(_drawn, DrawnLook{_sprite.get(), texture ? glm::ivec2(texture->width(), texture->height()) : glm::ivec2(0),
                                                 {color.r, color.g, color.b, color.a}, flipX, flipY, drawMode, _size});
    if (look == Look::Changed) _drawnSprite = _sprite;
    return look;
}
