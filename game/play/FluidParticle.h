#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class SpriteRenderer;

// One drop of melted pixel. Its sprite is drawn white; the pixel's own colour travels as data.
class FluidParticle final : public Component {
public:
    Color TargetOriginalColor() const { return _targetOriginalColor; }
    SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
    void SetSpriteRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }

    void Setup(Color targetColor, Color fluidColor);

private:
    SpriteRenderer* _spriteRenderer = nullptr;
    Color _targetOriginalColor;
};
