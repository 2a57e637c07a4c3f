#include "app/AutoplayBot.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"

void AutoplayBot::Awake() { DontDestroyOnLoad(&gameObject()); }

void AutoplayBot::Update() {
    // Outside the melting scene there is no hub to ask.
    if (!Services::Instance()) return;
    GameManager* game = ObjectExtensions::GameManager(this);
    if (game && game->GameState() == GameState::Menu) game->StartLevel();
}

void InstallAutoplay(Scene& /*bootScene*/) { GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>(); }
