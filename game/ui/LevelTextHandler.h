#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/ui/Text.h"

// The level the player is on, counted from 1, after a prefix ("Level ").
class LevelTextHandler : public Component {
public:
    LevelTextHandler(Text* levelText, std::string levelTextPrefix = "")
        : _levelTextPrefix(std::move(levelTextPrefix)), _levelText(levelText) {}

    void Start() override;

private:
    std::string _levelTextPrefix;
    Ref<Text> _levelText;
};
