#include "game/play/BombGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

int BombGenerator::BombUpgrade() const {
    auto perk = ObjectExtensions::GameSettings(this).GetPerkData(PerkType::Bomb);
    return perk ? static_cast<int>(std::floor(perk->GetCurrentValue())) : 0;
}

void BombGenerator::UpdateBombsAvailability() {}

void BombGenerator::Start() {
    const auto& types = ObjectExtensions::GameSettings(this).BombEnabledTypes;
    if (std::find(types.begin(), types.end(), BombType::Static) == types.end()) {
        Debug::Log("Static bombs disabled by GameSettings");
        return;
    }
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (!level || !level->BombTexture) {
        Debug::Log("Cannot generate static bombs. Current level has no bomb texture");
        return;
    }
    UpdateBombsAvailability();
}
