/*
 * Writes the label once, at Start; a stored level of 0 shows as 1.
 */
#include "game/ui/LevelTextHandler.h"

#include "engine/ui/Text.h"
#include "game/flow/CacheManager.h"

void LevelTextHandler::Start() {
    if (_levelText) _levelText->SetText(_levelTextPrefix + std::to_string(CacheManager::GetLevel() + 1));
}
