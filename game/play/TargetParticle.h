#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

class Collider2D;
class FluidParticle;
class GameSettings;
class Health;
class Renderer;
class SpriteRenderer;

// A pixel target that is a scene object of its own (a bomb's part, which moves and is found by
// the physics queries): hit points, a look that heats up, and a fluid drop made hidden at start.
// A level's pictures hold their pixels as data instead (TargetGenerator).
//
// A target with nothing to do (no pending damage flag, nothing to regenerate) leaves the update
// list and rejoins on its next health change, so a large idle picture costs no frame time.
class TargetParticle : public Component {
public:
    // What the template wires up.
    struct Parts {
        Renderer* renderer = nullptr;
        Collider2D* collider = nullptr;
        ::Health* health = nullptr;
        Template<FluidParticle> fluidParticleTemplate;
    };
    void SetParts(Parts parts);

    Event<TargetParticle*>& OnDamaged() { return _onDamaged; }
    Event<TargetParticle*>& OnKilled() { return _onKilled; }
    int PositionIndexX() const { return _positionIndexX; }
    int PositionIndexY() const { return _positionIndexY; }
    ::Renderer* Renderer() const { return _renderer; }
    ::Health* Health() const { return _health; }
    Collider2D* collider() const { return _collider; }
    FluidParticle* fluid() const { return _fluid.get(); }
    Color OriginalColor() const { return _originalColor; }
    // The colour the renderer shows now.
    Color CurrentColor() const;

    virtual float Hp() const = 0;
    virtual float RegenerationPerSecond() const = 0;
    virtual float RandomRotationStrength() const = 0;
    virtual float RandomScaleStrength() const = 0;

    void Setup(int positionIndexX, int positionIndexY, Color fixedHeatColor);
    void SetColor(Color color);
    void TakeDamage(float damage);
    Color GetHeatColor() const { return _fixedHeatColor; }

    void Start() override;
    void Update() override;

protected:
    virtual void HeatParticle();
    virtual void OnParticleKilled() = 0;

    void DestroyParticle();
    void SetRendererColor(Color color);
    static const GameSettings& Settings();

private:
    void ApplyGeometryNoise();
    void DamageParticle();
    void KillParticle();
    void UpdateRegenerationHealth();
    bool HasWork() const;
    void CreateHiddenFluid();

    // Plain values first, pointers after: no padding in an object made once per pixel.
    Color _originalColor;
    Color _fixedHeatColor;
    int _positionIndexX = 0;
    int _positionIndexY = 0;
    bool _receivedDamageInTimeFrame = false;
    bool _rendererIsSprite = false;  // tinted directly: no material copy per pixel
    ::Renderer* _renderer = nullptr;
    Collider2D* _collider = nullptr;
    ::Health* _health = nullptr;
    Template<FluidParticle> _fluidParticleTemplate;
    Event<TargetParticle*> _onDamaged;
    Event<TargetParticle*> _onKilled;
    Ref<FluidParticle> _fluid;
};
