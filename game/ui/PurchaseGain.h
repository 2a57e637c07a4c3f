#pragma once

#include <string>

#include "game/settings/PerkType.h"
#include "game/settings/UpgradeType.h"

// What one purchase changed, in the few words a shop row floats after it. Values are the
// record's value before and after; an empty text means nothing visible changed.
class PurchaseGain {
public:
    static std::string OfPerk(PerkType type, float before, float after);
    // A bigger tank shows as room for more fuel: `tankBefore`/`tankAfter` are the fuel a full
    // bar stands for (the bar itself gets shorter, as the same fuel is a smaller share).
    static std::string OfUpgrade(UpgradeType type, float before, float after, int tankBefore, int tankAfter);
};
