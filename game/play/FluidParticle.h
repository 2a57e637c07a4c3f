#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"

class Rigidbody2D;
class SpriteRenderer;

// One drop of melted pixel. Its sprite is drawn white; the pixel's own colour travels as data.
class FluidParticle final : public Component {
public:
    Color TargetOriginalColor() const { return _targetOriginalColor; }
    SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
    void SetSpriteRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }

    Rigidbody2D* body() const { return _body; }

    void Setup(Color targetColor, Color fluidColor);

    void Awake() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ShownFluid;
    friend class FluidPool;

    SpriteRenderer* _spriteRenderer = nullptr;
    Rigidbody2D* _body = nullptr;  // dies with the drop
    Color _targetOriginalColor;
    int32_t _shownIndex = -1;
    bool _pooled = false;      // made by a FluidPool: returns to it when switched off
    bool _pooledFree = false;  // waiting in the pool
};

// The drops of one scene that are shown (falling), so that the fluid surface walks only those
// and never the hidden drops of a whole picture.
class ShownFluid final : public SceneSystem {
public:
    explicit ShownFluid(Scene&) {}
    const std::vector<FluidParticle*>& drops() const { return _drops; }

private:
    friend class FluidParticle;
    void Add(FluidParticle& drop);
    void Remove(FluidParticle& drop);

    std::vector<FluidParticle*> _drops;
};
