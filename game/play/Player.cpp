#include "game/play/Player.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/InputManager.h"
#include "game/play/PlayerTarget.h"
#include "game/settings/GameSettings.h"

namespace {

int PerkUnits(const void* caller, PerkType type) {
    auto perk = ObjectExtensions::GameSettings(caller).GetPerkData(type);
    return perk ? static_cast<int>(std::floor(perk->GetCurrentValue())) : 0;
}

bool IsZero(glm::vec2 v) { return v.x * v.x + v.y * v.y < 9.9999994e-11f; }

}  // namespace

int Player::Fuel() const { return PerkUnits(this, PerkType::Fuel); }

int Player::Length() const { return PerkUnits(this, PerkType::Length); }

void Player::Recreate() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        if (::PlayerTarget* target = game->PlayerTarget()) target->ResetPosition();
}

void Player::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _weaponDataObserver = game->WeaponDataSubject().Subscribe([this](const auto&) { Recreate(); });
    StepFuel();
}

void Player::Update() { StepFuel(); }

void Player::OnDestroy() {
    if (_weaponDataObserver) _weaponDataObserver->Dispose();
}

void Player::StepFuel() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    if (game->GameState() == GameState::Menu) {
        _currentFuel = Fuel();
        return;
    }
    if (game->GameState() != GameState::Game) return;
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const ::InputManager* input = ObjectExtensions::InputManager(this);
    const bool idle = !input || IsZero(input->InputDirection());
    if (!settings.LogicUseFuelWhenIdle && idle) return;
    _timeSinceLastFuelConsumption += Time::deltaTime();
    if (_timeSinceLastFuelConsumption >= settings.PlayerFuelIntervalBetweenConsumption) {
        _timeSinceLastFuelConsumption -= settings.PlayerFuelIntervalBetweenConsumption;
        --_currentFuel;
    }
    if (_currentFuel <= 0) {
        _timeSinceLastFuelConsumption = 0.0f;
        game->LevelFailed();
    }
}
