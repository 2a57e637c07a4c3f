/*
 * Nearest-colour search: it walks the source colours of each non-null record and returns the type
 * of the record that owns the closest one.
 */
#include "bridge/DrawItBridgeColorUtils.h"

#include <limits>

#include "bridge/NormalizedColorData.h"

namespace {

// The square root is left out because only the order of the distances matters, and squaring keeps
// that order.
float SquaredRgbDistance(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

NormalizedColorType DrawItBridgeColorUtils::GetNormalizedColorType(
    Color color, const std::vector<std::shared_ptr<const NormalizedColorData>>& normalizedColors) {
    float bestDistance = std::numeric_limits<float>::infinity();
    NormalizedColorType result = NormalizedColorType::WHITE;
    for (const auto& data : normalizedColors) {
        if (!data) continue;
        for (const Color& source : data->SourceColors()) {
            const float distance = SquaredRgbDistance(source, color);
            if (distance < bestDistance) {
                bestDistance = distance;
                result = data->GetNormalizedColorType();
            }
        }
    }
    return result;
}
