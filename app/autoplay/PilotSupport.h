#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/play/TargetGenerator.h"

class Component;
class GameManager;
class Weapon;

// What the melting pilots share: the weapon they may steer, the pictures they aim at.
namespace PilotSupport {

inline glm::vec2 Flat(glm::vec3 v) { return {v.x, v.y}; }

// The weapon while the level is in play, with its game manager; none (and game null) otherwise.
const Weapon* WeaponInPlay(const Component& pilot, GameManager*& game);

std::vector<Ref<TargetGenerator>> SceneGenerators(GameManager& game);

// Every live cell's position, column by column, as the pilots have always scanned them.
template <class Visit>
void ForEachLiveCell(const std::vector<Ref<TargetGenerator>>& generators, Visit&& visit) {
    for (const Ref<TargetGenerator>& generator : generators) {
        if (!generator) continue;
        for (int x = 0; x < generator->GridWidth(); ++x)
            for (int y = 0; y < generator->GridHeight(); ++y)
                if (generator->IsAlive(x, y)) visit(Flat(generator->CellPosition(x, y)));
    }
}

}  // namespace PilotSupport
