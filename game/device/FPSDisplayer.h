#pragma once

#include <string>

#include "engine/core/Component.h"

class Text;

// The frame rate in whole frames per second, on the UI text of its object; development builds
// with `ShowFPS` only.
class FPSDisplayer : public Component {
public:
    static std::string Format(float fps);

    void Start() override;
    void Update() override;

private:
    Text* _fpsText = nullptr;
};
