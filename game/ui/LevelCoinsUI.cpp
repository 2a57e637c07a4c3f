/*
 * Writes the attempt's coins to the label when called, and leaves it unchanged without a game
 * manager.
 */
#include "game/ui/LevelCoinsUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

void LevelCoinsUI::RefreshUI() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (_levelCoinsText && game) _levelCoinsText->SetText(std::string("+").append(std::to_string(game->LevelGainedCoins())));
}
