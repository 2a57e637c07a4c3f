#pragma once

class RectTransform;

// The skin shop's scrolling row of skins, laid into the shop panel below its title.
void FillSkinPanel(RectTransform& panel);
