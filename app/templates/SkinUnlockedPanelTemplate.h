#pragma once

#include "engine/core/GameObject.h"

class SkinUnlockedPanelUI;

// The panel that pops up over the menu when an achievement wins a skin.
Template<SkinUnlockedPanelUI> SkinUnlockedPanelTemplate();
