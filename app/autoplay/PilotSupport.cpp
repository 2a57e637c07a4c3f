/*
 * Looks up what the pilots need from the running game: the weapon they may steer, checked anew on
 * each call, and the scene's generators, gathered into a list of references.
 */
#include "app/autoplay/PilotSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/Player.h"

namespace PilotSupport {

const Weapon* WeaponInPlay(const Component& pilot, GameManager*& game) {
    game = Services::Instance() ? ObjectExtensions::GameManager(&pilot) : nullptr;
    const ::Player* player = game ? game->Player() : nullptr;
    const Weapon* weapon = player ? player->Weapon() : nullptr;
    if (game && weapon && game->GameState() == GameState::Game) return weapon;
    // Callers get both or neither, so a non-null weapon means game may be dereferenced.
    game = nullptr;
    return nullptr;
}

std::vector<Ref<TargetGenerator>> SceneGenerators(GameManager& game) {
    std::vector<Ref<TargetGenerator>> generators;
    for (TargetGenerator* generator : game.gameObject().scene()->FindObjectsOfType<TargetGenerator>())
        generators.emplace_back(generator);
    return generators;
}

}  // namespace PilotSupport
