#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/play/TargetParticle.h"

class Rigidbody2D;

// One part of a bomb. Melting it does not free a drop: a killed part stays where it is, in its
// heat colour. A part that reaches the floor is lost.
class BombParticle final : public TargetParticle {
public:
    void SetRigidBody(Rigidbody2D* rigidBody);
    Event<>& OnLost() { return _onLost; }

    float Hp() const override;
    float RegenerationPerSecond() const override;
    float RandomRotationStrength() const override;
    float RandomScaleStrength() const override;

    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    void OnParticleKilled() override {}

private:
    Ref<Rigidbody2D> _rigidBody;
    Event<> _onLost;
};
