#pragma once

#include "engine/core/Component.h"

// The roar of the player's flame: a loop while it burns (the level is played and time runs),
// louder the bigger the flame the size perk makes it.
class FlameSound final : public Component {
public:
    // Under the melting it causes: the sizzles and drops stay audible over the roar.
    static constexpr float QuietestVolume = 0.3f;
    static constexpr float LoudestVolume = 0.7f;
    // Flame size (the size perk's value) at which the loop is at full volume.
    static constexpr float LoudestSize = 1.5f;

    static float VolumeForSize(float size);

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Stop();

    int _loop = 0;
};
