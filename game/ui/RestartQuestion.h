#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;

// "Restart level?" with yes and no, asked by the play screen's restart button so that a stray
// tap does not throw the attempt away. While it asks, game time stands still (fuel would burn
// through the question otherwise). Whoever wires the yes button does the restart; the question
// closes on either answer, and by itself when play ends some other way.
class RestartQuestion final : public Component {
public:
    struct View {
        GameObject* dialog = nullptr;  // shown while asking; this component's object stays active
        Button* yesButton = nullptr;
        Button* noButton = nullptr;
    };

    static constexpr const char* Prompt = "Restart level?";

    explicit RestartQuestion(View view) : _view(view) {}

    bool IsOpen() const { return _open; }
    // Only during play: there is no attempt to throw away anywhere else.
    void Ask();
    void Close();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    View _view;
    bool _open = false;
};
