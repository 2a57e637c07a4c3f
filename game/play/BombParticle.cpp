/*
 * Gives bomb parts their own hit points and regeneration, while their random turn and scale use
 * the picture particles' settings. On touching the floor a part is stopped and hidden, leaves an
 * effect, and tells its listeners that it is lost.
 */
#include "game/play/BombParticle.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/play/Tags.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr float kLostEffectLifetime = 3.0f;
// The effect is drawn in front of the floor and the part.
constexpr float kLostEffectDepth = 2.0f;

}  // namespace

void BombParticle::SetRigidBody(Rigidbody2D* rigidBody) { _rigidBody = rigidBody; }

float BombParticle::Hp() const { return Settings().BombParticleHp; }
float BombParticle::RegenerationPerSecond() const { return Settings().BombParticleHpRegenerationPerSecond; }
float BombParticle::RandomRotationStrength() const { return Settings().TargetParticleRandomRotationStrength; }
float BombParticle::RandomScaleStrength() const { return Settings().TargetParticleRandomScaleStrength; }

void BombParticle::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(Tags::FLOOR)) return;
    // Stopping the body keeps the part from falling on through the floor and meeting it again.
    if (_rigidBody) _rigidBody->SetSimulated(false);
    if (::Renderer* renderer = Renderer()) renderer->SetEnabled(false);
    auto effect = TemplateCatalog::GetOptional<GameObject>(Settings().BombLostEffectTemplate);
    if (effect) {
        const glm::vec3 part = transform().position();
        // Placed on the floor's surface, not at the part's centre. A part at z = 0 puts the effect
        // at z = -2.
        const glm::vec2 onFloor = other.ClosestPoint(glm::vec2(part));
        if (GameObject* made = Instantiate(effect, glm::vec3(onFloor, part.z - kLostEffectDepth), glm::quat(1, 0, 0, 0)))
            Object::Destroy(made, kLostEffectLifetime);
    }
    // Comes last, because the bomb's handler may remove the bomb and this part with it.
    _onLost.Invoke();
}
