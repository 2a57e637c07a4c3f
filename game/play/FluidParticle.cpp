#include "game/play/FluidParticle.h"

#include "engine/render/SpriteRenderer.h"

void FluidParticle::Setup(Color targetColor, Color fluidColor) {
    _targetOriginalColor = targetColor;
    if (_spriteRenderer) _spriteRenderer->color = fluidColor;
}
