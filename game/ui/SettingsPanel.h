#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

class Button;
class GameObject;
class Image;
class Text;

// The player's switches: sound effects, music, vibration and the frame-rate cap. A tap on a row
// flips it (the cap cycles 30, 60, none), stores it and applies it at once.
class SettingsPanel final : public Component {
public:
    struct Row {
        Button* button = nullptr;
        Image* pill = nullptr;  // coloured by the value: on, off
        Text* value = nullptr;
    };
    struct View {
        GameObject* panel = nullptr;  // shown while open; this component's object stays active
        Row sound, music, vibration, frameRate;
        Button* closeButton = nullptr;
        Color onColor;
        Color offColor;
    };

    explicit SettingsPanel(View view) : _view(view) {}

    bool IsOpen() const;
    void Open();
    void Close();
    // Brings every row's label up to date with the store.
    void Refresh();

    void Awake() override;

private:
    void Show(const Row& row, bool on, const char* label) const;

    View _view;
};
