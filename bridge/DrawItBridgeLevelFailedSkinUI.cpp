/*
 * Looks up the gallery once, inactive objects included, and switches it on when the draw button is
 * pressed; without a gallery nothing happens.
 */
#include "bridge/DrawItBridgeLevelFailedSkinUI.h"

#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void DrawItBridgeLevelFailedSkinUI::Awake() {
    if (Scene* scene = gameObject().scene()) _levelSelector = scene->FindObjectOfType<DrawItBridgeLevelSelectorUI>(true);
}

void DrawItBridgeLevelFailedSkinUI::OnDrawButtonPressed() {
    if (_levelSelector) _levelSelector->gameObject().SetActive(true);
}
