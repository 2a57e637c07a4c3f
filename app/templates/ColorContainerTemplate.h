#pragma once

#include <memory>

#include "engine/core/GameObject.h"

class DrawItBridgeColorContainer;
class DrawItBridgeSettings;

// One colour's jar in the colour strip: glass, a fill that rises with the stored quantity, the
// colour's glyph, and the small drops that fall into it.
Template<DrawItBridgeColorContainer> ColorContainerTemplate(std::shared_ptr<const DrawItBridgeSettings> settings);
