#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class RawImage;
class Texture2D;

// Paints a two-colour vertical gradient on the UI raw image of its object: a 1 × 2 texture,
// bottom then top, that the image's stretching and bilinear filtering blend.
class VerticalBackgroundGradient final : public Component {
public:
    VerticalBackgroundGradient(Color colorTop, Color colorBottom) : _colorTop(colorTop), _colorBottom(colorBottom) {}

    void SetColor(Color colorTop, Color colorBottom);
    const std::shared_ptr<Texture2D>& backgroundTexture() const { return _backgroundTexture; }

    void Start() override;

private:
    Color _colorTop;
    Color _colorBottom;
    RawImage* _rawImage = nullptr;
    std::shared_ptr<Texture2D> _backgroundTexture;
};
