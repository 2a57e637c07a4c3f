/*
 * Copies the character's position each frame with the height set to zero, and stays where it is
 * when not in game or without a player.
 */
#include "drawit/DrawItCameraTarget.h"

#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItPlayer.h"
#include "engine/core/Transform.h"

void DrawItCameraTarget::Update() {
    const DrawItGameManager* game = DrawItDependencies::GameManager();
    const DrawItPlayer* player = DrawItDependencies::Player();
    if (!game || !player || !game->IsInGame()) return;
    glm::vec3 position = player->transform().position();
    position.y = 0.0f;
    transform().SetPosition(position);
}
