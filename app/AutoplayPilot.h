#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
class TargetGenerator;
class TargetParticle;
class Weapon;

// The autoplay bot's hand on the joystick: while a level is played it steers the flame towards
// the nearest live pixel, holds still over it until it melts, then moves on. Pixels it cannot
// get closer to for a while (out of the arm's reach) are left for the end.
class AutoplayPilot : public Component {
public:
    void Update() override;
    void OnDestroy() override;

private:
    void Steer(GameManager& game, const Weapon& weapon);
    void FindGenerators(GameManager& game);
    TargetParticle* NearestTarget(glm::vec2 from) const;
    void Release();

    Ref<GameManager> _game;
    std::vector<Ref<TargetGenerator>> _generators;
    Ref<TargetParticle> _target;
    std::unordered_set<const TargetParticle*> _unreachable;
    float _bestDistance = 0.0f;
    int _framesWithoutProgress = 0;
    bool _steering = false;
};

// Puts the pilot beside the bot on the bot's object.
void InstallAutoplayPilot(GameObject& bot);
