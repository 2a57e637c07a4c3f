#pragma once

#include "engine/core/GameObject.h"

class RectTransform;
class SkinUnlockedPanelUI;

// The skin shop's scrolling row of skins, laid into the shop panel below its title.
void FillSkinPanel(RectTransform& panel);

// The panel that pops up over the menu when an achievement wins a skin.
Template<SkinUnlockedPanelUI> SkinUnlockedPanelTemplate();
