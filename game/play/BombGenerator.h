#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

class Bomb;

// Places the level's static bombs from its bomb texture and switches them on by the Bomb perk,
// in the order the texture's blue channel gives.
class BombGenerator : public Component {
public:
    struct BombPosition {
        Color color;
        glm::vec3 localPosition{0.0f};
        BombPosition(Color color, glm::vec3 localPosition) : color(color), localPosition(localPosition) {}
    };

    void SetBombTemplate(Template<Bomb> bombTemplate) { _bombTemplate = std::move(bombTemplate); }
    // The static bombs made, in the order they become available.
    std::vector<Bomb*> Bombs() const;

    // The static bombs this level can have, from its data alone (0: the Bomb perk does nothing
    // here); known before the bombs are made.
    int StaticBombCount() const;
    // Static bombs switched on: the Bomb perk's current value, rounded down.
    int BombUpgrade() const;
    // Bomb i is active exactly when i < BombUpgrade.
    void UpdateBombsAvailability();

    void Start() override;

private:
    bool StaticBombsEnabled() const;
    std::vector<BombPosition> ReadPositions() const;

    Template<Bomb> _bombTemplate;
    std::vector<Ref<Bomb>> _bombs;
    mutable int _staticBombCount = -1;  // read once: the level does not change in a scene
};
