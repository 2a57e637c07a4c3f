#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/ui/Text.h"

// "+" and the coins earned in this attempt.
class LevelCoinsUI : public Component {
public:
    explicit LevelCoinsUI(Text* levelCoinsText = nullptr) : _levelCoinsText(levelCoinsText) {}

    void RefreshUI();

private:
    Ref<Text> _levelCoinsText;
};
