#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

// A rectangle of a texture drawn as a quad: `rect` in texture pixels (bottom-left origin),
// `pivot` normalised over the rect ((0.5, 0.5) is the centre), `pixelsPerUnit` texture pixels
// per world unit. `border` (left, bottom, right, top, in pixels) is kept for 9-slice drawing.
class Sprite final : public Object {
public:
    // A rect outside the texture is clipped to it (with a warning); a null texture draws the
    // missing-texture placeholder.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0.0f));
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    glm::vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    glm::vec4 border() const { return _border; }
    // Size in world units.
    glm::vec2 size() const { return _rect.size() / _pixelsPerUnit; }
    // The rect in texture coordinates [0, 1].
    Rect uvRect() const;
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::shared_ptr<Texture2D> _texture;
    std::string _name;
    Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
    glm::vec4 _border;
};
