#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Cargo;
class DrawItGameManager;
class DrawItLevelManager;
class DrawItPlayer;

// The autoplay bot's hand in DrawIt. It fills its stack at the cargo areas whose colour the
// picture still needs, one area after another, then walks to the nearest unfilled tile of a
// colour it carries until the stack is spent, and so on until the picture is finished. After a
// failure it presses back to the melting scene; a finished picture it shows a while longer first.
class DrawItAutoplayPilot : public Component {
public:
    static constexpr float ResultScreenSeconds = 1.5f;

    void Update() override;
    void OnDestroy() override;

private:
    void Steer(const DrawItPlayer& player, const DrawItLevelManager& board);
    std::optional<glm::vec3> NextCargo(const DrawItPlayer& player, const DrawItLevelManager& board) const;
    std::optional<glm::vec3> NearestTile(const DrawItPlayer& player, const DrawItLevelManager& board) const;
    void WalkTo(const DrawItPlayer& player, glm::vec3 target, bool stopThere);
    void Release();

    Ref<DrawItGameManager> _game;
    int _state = -1;
    float _stateTime = 0.0f;
    bool _steering = false;
    bool _collecting = true;  // filling the stack, as against paying it out
    std::optional<glm::vec3> _target;
    float _sameTargetTime = 0.0f;  // since the stack last changed
    int _lastCount = -1;
    float _detourTime = 0.0f;
};
