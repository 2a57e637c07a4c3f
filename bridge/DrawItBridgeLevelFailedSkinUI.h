#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DrawItBridgeLevelSelectorUI;

// A second way into the gallery, on the skin-progress end screen.
class DrawItBridgeLevelFailedSkinUI : public Component {
public:
    void OnDrawButtonPressed();
    void Awake() override;

private:
    Ref<DrawItBridgeLevelSelectorUI> _levelSelector;
};
