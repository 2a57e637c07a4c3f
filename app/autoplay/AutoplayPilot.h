#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
class Gun;
class TargetGenerator;
class Weapon;

// The autoplay bot's hand on the joystick. While a level is played it looks a moment ahead for
// each way it could push the stick (and for holding still): where the weapon would be, where its
// flame would point, and how many live pixels that flame would cover. It pushes the best way,
// re-thinking a few times a second, so the flame keeps sweeping the picture's remaining pixels.
class AutoplayPilot : public Component {
public:
    void Update() override;
    void OnDestroy() override;

private:
    struct Flame {
        float offset = 2.6f;  // from the weapon to the middle of its damage capsule
        float length = 3.0f;
        float width = 1.2f;
    };

    void FindGenerators(GameManager& game);
    glm::vec2 ChooseDirection(const Weapon& weapon) const;
    // Live pixels under the flame if the weapon were at `weapon` with its flame along `flame`.
    int Covered(glm::vec2 weapon, glm::vec2 flame) const;
    // The nearest live pixel, for when no way in reach covers any.
    glm::vec2 TowardsNearest(glm::vec2 from) const;
    void GatherLivePixels();
    void Release();

    Ref<GameManager> _game;
    std::vector<Ref<TargetGenerator>> _generators;
    std::vector<glm::vec2> _live;
    Flame _flame;
    glm::vec2 _direction{0.0f};
    int _framesToRethink = 0;
    bool _steering = false;
};

// Puts the pilot beside the bot on the bot's object.
void InstallAutoplayPilot(GameObject& bot);
