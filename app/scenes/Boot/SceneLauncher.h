#pragma once

#include <string>

#include "engine/core/Component.h"

// Opens the first real scene once the boot scene is up.
class SceneLauncher : public Component {
public:
    explicit SceneLauncher(std::string scene) : _scene(std::move(scene)) {}
    void Start() override;

private:
    std::string _scene;
};
