/*
 * Keeps the button handed in at construction; Start decides whether it shows and ties its click to
 * AddCoins.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;

// A development-build button that grants coins.
class DebugAddCoinsUI : public Component {
public:
    explicit DebugAddCoinsUI(Button* addCoinsButton) : _addCoinsButton(addCoinsButton) {}

    void Start() override;

private:
    void AddCoins();

    Ref<Button> _addCoinsButton;
};
