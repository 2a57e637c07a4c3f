#pragma once

#include <deque>
#include <random>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
class TargetGenerator;
class Weapon;

// A first-time player's hand on the joystick (`--autoplay-style newcomer`): it looks at the
// flame, finds the nearest pixel still standing and drags that way, with no look-ahead. It sees
// late (a reaction delay) and drags a little off (aim noise), both drawn from its own seed, so
// a level that this hand wins is one a newcomer can win.
class NewcomerPilot : public Component {
public:
    static constexpr float ReactionSeconds = 0.3f;   // from seeing to the finger moving
    static constexpr float GlanceSeconds = 0.25f;    // between two looks at the screen
    static constexpr float AimNoiseDegrees = 25.0f;  // largest error of a drag's direction

    explicit NewcomerPilot(unsigned seed) : _random(seed) {}

    void Update() override;
    void OnDestroy() override;

private:
    struct Intent {
        float at;  // game time the finger acts on it
        glm::vec2 direction;
    };

    void FindGenerators(GameManager& game);
    glm::vec2 Look(const Weapon& weapon);
    void Release();

    Ref<GameManager> _game;
    std::vector<Ref<TargetGenerator>> _generators;
    std::deque<Intent> _intents;
    std::mt19937 _random;
    glm::vec2 _direction{0.0f};
    float _nextGlance = 0.0f;
    bool _steering = false;
};
