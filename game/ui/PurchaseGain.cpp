/*
 * Words the difference between two values as a short label, or as an empty string when there is no
 * gain. The type picks the wording. Values that count in whole units are floored before
 * subtracting, while other steps are rounded to hundredths.
 */
#include "game/ui/PurchaseGain.h"

#include <cmath>

#include <fmt/format.h>

namespace {

// "+2", "+0.5": as few digits as the step needs.
std::string Signed(float step) {
    // A step of 0.3000001 becomes 0.3, which keeps float noise out of the text.
    const float rounded = std::round(step * 100.0f) / 100.0f;
    return fmt::format("{:+g}", rounded);
}

std::string Whole(float before, float after) {
    // Counts the whole units crossed: 1.5 to 2.0 gives +1. The small addition keeps a value of
    // 2.99999 from being floored to 2.
    return Signed(std::floor(after + 1e-4f) - std::floor(before + 1e-4f));
}

}  // namespace

std::string PurchaseGain::OfPerk(PerkType type, float before, float after) {
    if (after <= before) return "";
    switch (type) {
        case PerkType::Length: return "Arm " + Whole(before, after);
        case PerkType::Damage: return "Damage " + Signed(after - before);
        case PerkType::Fuel: return Signed(after - before) + " fuel";
        // The values are fractions here, so a step of 0.25 reads "+25%".
        case PerkType::Size: return fmt::format("Flame +{}%", std::lround((after - before) * 100.0f));
        case PerkType::Bomb: {
            // A step from 1.0 to 1.5 adds no whole bomb, so it gives no text.
            const float bombs = std::floor(after + 1e-4f) - std::floor(before + 1e-4f);
            return bombs <= 0.0f ? "" : Signed(bombs) + (bombs == 1.0f ? " bomb" : " bombs");
        }
    }
    return "";
}

std::string PurchaseGain::OfUpgrade(UpgradeType type, float before, float after, int tankBefore, int tankAfter) {
    switch (type) {
        case UpgradeType::MaxFuel:
            return tankAfter > tankBefore ? fmt::format("Tank +{} fuel", tankAfter - tankBefore) : "";
        case UpgradeType::CoinMultiplier:
            return after > before ? fmt::format("Coins x{:g}", std::round(after * 100.0f) / 100.0f) : "";
        case UpgradeType::Attractor:
            return after > before ? "Pull " + Signed(after - before) : "";
    }
    return "";
}
