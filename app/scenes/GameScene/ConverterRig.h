#pragma once

#include <glm/vec2.hpp>

class ResourceConverter;

// Where the bottom of the melting scene goes, from the picture's frame: the picture spans
// `pictureMin`..`pictureMax`.
struct ConverterRigShape {
    glm::vec2 pictureMin{-4.0f, 0.0f};
    glm::vec2 pictureMax{4.0f, 8.0f};
    float converterDrop = 5.0f;  // from the picture's bottom edge down to the converter's mouth
    float converterWidth = 3.4f;
    float dropSize = 0.2f;       // world size of one drop
};

// The bottom of the melting scene: the converter that turns fluid into coins, the chutes that
// guide the falling drops into it, catch-alls for drops that miss, the floor falling bombs are
// lost on, the fuel tank and the fluid surface. Returns the converter.
ResourceConverter* BuildConverterRig(const ConverterRigShape& shape);
