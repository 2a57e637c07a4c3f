/*
 * Changes after Setup go through AddHealth, which announces the new value before a death.
 */
#include "game/play/Health.h"

void Health::Setup(float hp) {
    _hp = hp;
    _currentHp = hp;
    _onHealthChanged.Invoke();
}

void Health::AddHealth(float hpAmount) {
    if (hpAmount == 0.0f || _currentHp <= 0.0f) return;
    _currentHp += hpAmount;
    _onHealthChanged.Invoke();
    if (_currentHp <= 0.0f) _onUnitKilled.Invoke();
}

// The limit is checked before adding: 9 of 10 plus 3 gives 12.
void Health::Regenate(float regeneratedHpAmount, bool canGoAboveMaxHp) {
    if (canGoAboveMaxHp || _hp > _currentHp) AddHealth(regeneratedHpAmount);
}
