#pragma once

#include <memory>
#include <vector>

#include "bridge/NormalizedColorType.h"
#include "engine/render/Color.h"

class NormalizedColorData;

// Reduces a raw colour to one of the eight.
class DrawItBridgeColorUtils {
public:
    // The type of the source colour nearest in RGB (alpha ignored). On a tie the earlier record,
    // and within it the earlier source colour, wins. There is no threshold; with no source
    // colours at all the answer is WHITE.
    static NormalizedColorType GetNormalizedColorType(
        Color color, const std::vector<std::shared_ptr<const NormalizedColorData>>& normalizedColors);
};
