#pragma once

#include <cstdint>

// The game's rewarded placements and the rewarded unit each asks the ads facade for.
enum class RewardedAdUnitId : int32_t { UPGRADE = 0, CONTINUE = 1, ADDCOLOURS = 2, UNLOCK_DRAWIT_LEVEL = 3 };

constexpr const char* RewardedAdUnitName(RewardedAdUnitId unitId) {
    switch (unitId) {
        case RewardedAdUnitId::UPGRADE: return "upgrade";
        case RewardedAdUnitId::CONTINUE: return "continue";
        case RewardedAdUnitId::ADDCOLOURS: return "addcolours";
        case RewardedAdUnitId::UNLOCK_DRAWIT_LEVEL: return "unlockDrawItLevel";
    }
    return "";
}
