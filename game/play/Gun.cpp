/*
 * Drives one flame: it scales the muzzle by the weapon's size, cross-fades two particle effects by
 * the Damage perk and hurts what lies in a capsule between two transforms. SetParts has to come
 * before Start, which records the muzzle's original scale, and shading does nothing until
 * UpdateRenderers has filled the renderer lists. The muzzle's z scale is also the capsule's width,
 * so Update resizes before it applies damage.
 */
#include "game/play/Gun.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/TargetGenerator.h"
#include "game/play/TargetGrids.h"
#include "game/play/TargetParticle.h"
#include "game/play/Weapon.h"
#include "game/settings/GameSettings.h"

namespace {

std::vector<ParticleSystemRenderer*> ParticleRenderersOf(GameObject* effect) {
    if (!effect) return {};
    return effect->GetComponentsInChildren<ParticleSystemRenderer>(true);
}

void SetAlpha(const std::vector<ParticleSystemRenderer*>& renderers, float alpha) {
    for (ParticleSystemRenderer* renderer : renderers) {
        Material& material = renderer->material();
        Color color = material.color();
        color.a = alpha;
        material.SetColor(color);
    }
}

GameObject* Replace(Ref<GameObject>& slot, const Template<GameObject>& effect, Transform* parent) {
    if (slot) Object::Destroy(slot.get());
    slot = Instantiate(effect, parent);
    return slot.get();
}

}  // namespace

void Gun::SetParts(const Parts& parts) {
    _targetLayer = parts.targetLayer;
    _muzzleTransform = parts.muzzleTransform;
    _damageStartTransform = parts.damageStartTransform;
    _damageEndTransform = parts.damageEndTransform;
    _gunRenderer = parts.gunRenderer;
    _flameParticle = parts.flameParticle;
    _flameParticleDamage = parts.flameParticleDamage;
}

// UpdateSize computes from this recorded scale; without a muzzle it stays 1 on each axis.
void Gun::Start() {
    if (_muzzleTransform) _originalLocalMuzzleSize = _muzzleTransform->localScale();
    _weapon = GetComponentInParent<Weapon>();
}

void Gun::Update() {
    const GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    const GameState state = game->GameState();
    if (state == GameState::Menu || state == GameState::Game) UpdateSize();
    if (state == GameState::Menu) UpdateFlameLook();
    if (state == GameState::Game) ApplyDamage();
}

void Gun::UpdateRenderers(const Template<GameObject>& flameTemplate, const Template<GameObject>& flameDamageTemplate,
                          std::shared_ptr<Sprite> gunSprite) {
    if (_gunRenderer) _gunRenderer->SetSprite(std::move(gunSprite));
    // The list holds plain pointers into the effect, so it has to be rebuilt whenever the effect
    // is replaced.
    _flameParticleRenderers = ParticleRenderersOf(Replace(_flameParticle, flameTemplate, _muzzleTransform));
    if (_flameParticleDamage) Object::Destroy(_flameParticleDamage.get());
    _flameParticleDamage.reset();
    // Emptied even when no strong flame follows: UpdateFlameLook then returns early and leaves the
    // ordinary flame's alpha alone.
    _flameParticleDamageRenderers.clear();
    if (flameDamageTemplate) {
        GameObject* strong = Replace(_flameParticleDamage, flameDamageTemplate, _muzzleTransform);
        // One unit down its local Y: towards the camera, so the strong flame draws over the ordinary one.
        if (strong) strong->transform().SetLocalPosition(strong->transform().localPosition() - glm::vec3(0.0f, 1.0f, 0.0f));
        _flameParticleDamageRenderers = ParticleRenderersOf(strong);
    }
    // New flames show the damage level at once, even if play starts before a menu frame shades them.
    UpdateFlameLook();
}

void Gun::UpdateSize() {
    if (!_muzzleTransform || !_weapon) return;
    const float size = _weapon->Size();
    const glm::vec3 o = _originalLocalMuzzleSize;
    // Scaled from the original size, not the current one, so repeated frames do not compound. With
    // an original x and z of 1, a size of 0.4 and the default factors 1 and 0.5, x becomes 1.4 and
    // z 1.2.
    const float x = o.x + o.x * size * _perkSizeScaleFactorX;
    const float z = o.z + o.z * size * _perkSizeScaleFactorY;
    const glm::vec3 current = _muzzleTransform->localScale();
    if (x != current.x && z != current.z) _muzzleTransform->SetLocalScale({x, current.y, z});
}

void Gun::UpdateFlameLook() {
    if (_flameParticleRenderers.empty() || _flameParticleDamageRenderers.empty()) return;
    auto perk = ObjectExtensions::GameSettings(this).GetPerkData(PerkType::Damage);
    if (!perk || perk->GetMaxLevel() <= 0) return;
    // At level 3 of 10 the share is 0.3, so the ordinary flame gets alpha 0.7 and the strong one
    // 0.3. The check above keeps the divisor positive.
    const float share = static_cast<float>(perk->CurrentLevel()) / static_cast<float>(perk->GetMaxLevel());
    SetAlpha(_flameParticleRenderers, 1.0f - share);
    SetAlpha(_flameParticleDamageRenderers, share);
}

void Gun::ApplyDamage() {
    if (!_damageStartTransform || !_damageEndTransform || !_muzzleTransform) return;
    const glm::vec3 a = _damageStartTransform->position();
    const glm::vec3 b = _damageEndTransform->position();
    const glm::vec3 v = b - a;
    const glm::vec2 centre = glm::vec2(a) + glm::vec2(v) * 0.5f;
    const glm::vec2 size{_muzzleTransform->localScale().z, glm::length(v)};
    const float length = glm::length(v);
    // The lean away from the Y axis, along which the capsule stands. acos does not tell the side,
    // so the sign of x supplies it: for v = (3, 4, 0) it gives acos(0.8), about 36.9 degrees,
    // negated because a positive angle turns towards negative x. The clamp keeps a rounding error
    // from making acos return NaN.
    float angle = length > 0.0f ? glm::degrees(std::acos(std::clamp(v.y / length, -1.0f, 1.0f))) : 0.0f;
    if (v.x > 0.0f) angle = -angle;
    const std::vector<Collider2D*> hits =
        Physics2D::OverlapCapsuleAll(centre, size, CapsuleDirection2D::Vertical, angle, _targetLayer);
    if (CapsuleCollider2D* test = _testCapsule.get()) {
        test->transform().SetPosition({centre, (a.z + b.z) * 0.5f});
        test->SetSize(size);
        test->transform().SetEulerAngles({0.0f, 0.0f, angle});
    }
    auto perk = ObjectExtensions::GameSettings(this).GetPerkData(PerkType::Damage);
    // The perk's value is a rate per second: 30 with a frame of 0.02 seconds deals 0.6.
    const float amount = (perk ? perk->GetCurrentValue() : 0.0f) * Time::deltaTime();
    // The pictures' cells through their grids; the layer's colliders are the bombs' parts.
    const float radius = 0.5f * size.x;
    // The capsule's length includes its round ends, so the inner segment is shorter: length 4 and
    // width 1 give radius 0.5 and 1.5 to each side of the centre. A capsule wider than long
    // becomes a circle.
    const float halfSegment = std::max(0.0f, 0.5f * length - radius);
    const glm::vec2 along = length > 0.0f ? glm::vec2(v) / length : glm::vec2(0.0f, 1.0f);
    if (const TargetGrids* grids = gameObject().scene()->FindSystem<TargetGrids>())
        for (TargetGenerator* picture : grids->generators())
            picture->DamageCapsule(centre - along * halfSegment, centre + along * halfSegment, radius, amount);
    for (Collider2D* hit : hits)
        if (auto* target = hit->GetComponent<TargetParticle>()) target->TakeDamage(amount);
}
