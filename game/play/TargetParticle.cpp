/*
 * Runs one heatable target from start to death. Start subscribes to the health component's events,
 * so a hit passes through TakeDamage into the health, and the events then recolour, wake or kill
 * the target. Update heals it and takes it off the update list once nothing is left to do.
 * SetParts and SetColor have to come before Start, which needs the health and gives the hidden
 * drop the original colour of that moment.
 */
#include "game/play/TargetParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/FluidParticle.h"
#include "game/play/Health.h"
#include "game/settings/GameSettings.h"

void TargetParticle::SetParts(Parts parts) {
    _renderer = parts.renderer;
    // The type is tested once here, so that later colour reads and writes can use a plain
    // static_cast.
    _rendererIsSprite = dynamic_cast<SpriteRenderer*>(parts.renderer) != nullptr;
    _collider = parts.collider;
    _health = parts.health;
    _fluidParticleTemplate = std::move(parts.fluidParticleTemplate);
}

const GameSettings& TargetParticle::Settings() { return ObjectExtensions::GameSettings(nullptr); }

void TargetParticle::Setup(int positionIndexX, int positionIndexY, Color fixedHeatColor) {
    _positionIndexX = positionIndexX;
    _positionIndexY = positionIndexY;
    _fixedHeatColor = fixedHeatColor;
}

void TargetParticle::SetColor(Color color) {
    SetRendererColor(color);
    _originalColor = color;
}

Color TargetParticle::CurrentColor() const {
    if (_rendererIsSprite) return static_cast<SpriteRenderer*>(_renderer)->color;
    return _renderer ? _renderer->sharedMaterial()->color() : Color();
}

void TargetParticle::SetRendererColor(Color color) {
    if (_rendererIsSprite) static_cast<SpriteRenderer*>(_renderer)->color = color;
    else if (_renderer) _renderer->material().SetColor(color);
}

// Damage is passed on as a negative health change. OnDamaged fires after that change, and also for
// a target without Health.
void TargetParticle::TakeDamage(float damage) {
    if (_health) _health->AddHealth(-damage);
    _onDamaged.Invoke(this);
}

void TargetParticle::Start() {
    if (!_health) {
        Debug::LogError("TargetParticle '" + gameObject().name() + "' has no Health; it stays inert");
        SetUpdateEnabled(false);
        return;
    }
    ApplyGeometryNoise();
    // Without the heat look the damage flag is never set; the target still has to wake up to
    // regenerate after a hit.
    if (Settings().TargetChangeColorByHeat) _health->OnHealthChanged().Add([this] { DamageParticle(); });
    else _health->OnHealthChanged().Add([this] { SetUpdateEnabled(true); });
    // The handlers are in place before Setup and before the first hit, so no change goes unheard.
    _health->OnUnitKilled().Add([this] { KillParticle(); });
    _health->Setup(Hp());
    CreateHiddenFluid();
    if (!HasWork()) SetUpdateEnabled(false);
}

void TargetParticle::ApplyGeometryNoise() {
    const float s = RandomRotationStrength();
    const float u1 = Random::value();
    const float u2 = Random::value();
    const float u3 = Random::value();
    // The rotation is replaced, while the scale below is added to: strength 0.1 and a draw of 0.5
    // turn a scale of 1 into 1.05.
    transform().SetEulerAngles({u1 * s, -u2 * s, -u3 * s});
    const float k = RandomScaleStrength();
    const float sx = Random::value();
    const float sy = Random::value();
    const float sz = Random::value();
    transform().SetLocalScale(transform().localScale() + glm::vec3(sx, sy, sz) * k);
}

void TargetParticle::CreateHiddenFluid() {
    // Hidden before its batch wakes: the drop wakes at its first showing, and until then costs
    // no physics body.
    WakeBatch batch;
    FluidParticle* fluid = Instantiate(_fluidParticleTemplate, transform().position(), glm::quat(1, 0, 0, 0));
    // Without a drop the target still works; fluid() just stays empty.
    if (!fluid) return;
    fluid->Setup(_originalColor, Color::white());
    fluid->gameObject().SetActive(false);
    _fluid = fluid;
}

void TargetParticle::DamageParticle() {
    _receivedDamageInTimeFrame = true;
    SetUpdateEnabled(true);
    HeatParticle();
}

void TargetParticle::HeatParticle() {
    // At 25 of 100 hit points f is 0.25, a quarter of the way from the heat colour to the
    // original. The clamp keeps health below zero at the pure heat colour.
    const float f = std::clamp(_health->CurrentHp() / _health->Hp(), 0.0f, 1.0f);
    SetRendererColor(_fixedHeatColor + (_originalColor - _fixedHeatColor) * f);
}

void TargetParticle::KillParticle() {
    OnParticleKilled();
    _onKilled.Invoke(this);
}

void TargetParticle::Update() {
    UpdateRegenerationHealth();
    if (!HasWork()) SetUpdateEnabled(false);
}

void TargetParticle::UpdateRegenerationHealth() {
    // An update that finds the flag set only clears it, so a fresh hit delays healing.
    if (_receivedDamageInTimeFrame) {
        _receivedDamageInTimeFrame = false;
        return;
    }
    const float regeneration = RegenerationPerSecond();
    if (regeneration > 0.0f && _health->Hp() > _health->CurrentHp())
        _health->AddHealth(regeneration * Time::deltaTime());
}

bool TargetParticle::HasWork() const {
    // A dead target has no work even with the flag set, so Update lets it go idle.
    if (!_health || _health->CurrentHp() <= 0.0f) return false;
    return _receivedDamageInTimeFrame || (RegenerationPerSecond() > 0.0f && _health->Hp() > _health->CurrentHp());
}

void TargetParticle::DestroyParticle() {
    gameObject().SetActive(false);
    Object::Destroy(&gameObject());
}
