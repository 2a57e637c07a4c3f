#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Hit points of a unit. A unit at or below zero is dead for good: later changes are ignored, so
// several hits in one frame kill it once.
class Health final : public Component {
public:
    Event<>& OnHealthChanged() { return _onHealthChanged; }
    Event<>& OnUnitKilled() { return _onUnitKilled; }
    float Hp() const { return _hp; }
    float CurrentHp() const { return _currentHp; }
    // Not clamped: regeneration may overshoot, an overkill goes below zero.
    float CurrentPercentageHp() const { return _currentHp / _hp; }

    void Setup(float hp);
    // Negative amounts are damage; there is no upper bound.
    void AddHealth(float hpAmount);
    void Damage(float damage) { AddHealth(-damage); }
    void Regenate(float regeneratedHpAmount, bool canGoAboveMaxHp);

private:
    Event<> _onHealthChanged;
    Event<> _onUnitKilled;
    float _hp = 1.0f;
    float _currentHp = 1.0f;
};
