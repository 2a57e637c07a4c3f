#pragma once

#include "engine/core/Component.h"

class Scene;

// Plays the game by itself (`--autoplay`). For now it starts every level once its menu shows.
class AutoplayBot : public Component {
public:
    void Awake() override;
    void Update() override;
};

// Adds the bot to the boot scene; it survives the scene loads that follow.
void InstallAutoplay(Scene& bootScene);
