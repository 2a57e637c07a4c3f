#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/LayerMask.h"

class ParticleSystemRenderer;
class Sprite;
class SpriteRenderer;
class Weapon;

// One flame: grows with the size perk, shades from ordinary to strong with the damage perk, and
// every frame of play damages the targets under its capsule.
class Gun final : public Component {
public:
    struct Parts {
        LayerMask targetLayer;
        Transform* muzzleTransform = nullptr;
        Transform* damageStartTransform = nullptr;
        Transform* damageEndTransform = nullptr;
        SpriteRenderer* gunRenderer = nullptr;
        GameObject* flameParticle = nullptr;
        GameObject* flameParticleDamage = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetPerkSizeScaleFactors(float x, float y) { _perkSizeScaleFactorX = x, _perkSizeScaleFactorY = y; }
    // Development aid: a collider that is kept on the damage capsule.
    void SetTestCapsule(CapsuleCollider2D* capsule) { _testCapsule = capsule; }

    Transform* muzzleTransform() const { return _muzzleTransform; }
    // The two ends of the damage capsule.
    Transform* damageStartTransform() const { return _damageStartTransform; }
    Transform* damageEndTransform() const { return _damageEndTransform; }
    SpriteRenderer* gunRenderer() const { return _gunRenderer; }
    GameObject* flameParticle() const { return _flameParticle.get(); }
    GameObject* flameParticleDamage() const { return _flameParticleDamage.get(); }
    const std::vector<ParticleSystemRenderer*>& flameParticleRenderers() const { return _flameParticleRenderers; }
    const std::vector<ParticleSystemRenderer*>& flameParticleDamageRenderers() const {
        return _flameParticleDamageRenderers;
    }

    // Replaces the sprite and both flame effects; without a strong-flame template there is none.
    void UpdateRenderers(const Template<GameObject>& flameTemplate, const Template<GameObject>& flameDamageTemplate,
                         std::shared_ptr<Sprite> gunSprite);

    void Start() override;
    void Update() override;

private:
    void UpdateSize();
    void UpdateFlameLook();
    void ApplyDamage();

    LayerMask _targetLayer;
    Transform* _muzzleTransform = nullptr;
    Transform* _damageStartTransform = nullptr;
    Transform* _damageEndTransform = nullptr;
    float _perkSizeScaleFactorX = 1.0f;
    float _perkSizeScaleFactorY = 0.5f;
    SpriteRenderer* _gunRenderer = nullptr;
    Ref<GameObject> _flameParticle;
    Ref<GameObject> _flameParticleDamage;
    glm::vec3 _originalLocalMuzzleSize{1.0f};
    Ref<Weapon> _weapon;
    std::vector<ParticleSystemRenderer*> _flameParticleRenderers;
    std::vector<ParticleSystemRenderer*> _flameParticleDamageRenderers;
    Ref<CapsuleCollider2D> _testCapsule;
};
