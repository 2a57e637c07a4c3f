/*
 * Records a coin's worth and schedules its object's destruction after the configured lifetime.
 */
#include "game/play/Coin.h"

#include "engine/core/GameObject.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

void Coin::Setup(int coins) {
    _coins = coins;
    Object::Destroy(&gameObject(), ObjectExtensions::GameSettings(this).CoinLifetime);
}
