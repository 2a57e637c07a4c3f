#pragma once

#include <vector>

#include "drawit/DrawItGameState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

class Button;
class Canvas;

// The DrawIt scene's screens: play (with the joystick's), completed and failed, each with its
// way back to the melting scene, and the add-colours button.
class DrawItUI : public Component {
public:
    struct Parts {
        Canvas* game = nullptr;
        Canvas* input = nullptr;
        Canvas* levelCompleted = nullptr;
        Canvas* levelFailed = nullptr;
        Button* backButton = nullptr;
        Button* levelCompletedBack = nullptr;
        Button* levelFailedBack = nullptr;
        Button* addColoursButton = nullptr;
    };
    void SetParts(const Parts& parts);

    void Start() override;

private:
    void Show(DrawItGameState state);

    Ref<Canvas> Game;
    Ref<Canvas> Input;
    Ref<Canvas> LevelCompleted;
    Ref<Canvas> LevelFailed;
    Ref<Button> _backButton;
    Ref<Button> _levelCompletedBack;
    Ref<Button> _levelFailedBack;
    Ref<Button> _addColoursButton;
    std::vector<Ref<Canvas>> _canvasList;
};
