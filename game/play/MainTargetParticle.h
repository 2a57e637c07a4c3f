#pragma once

// The rules of a cell of the main picture: its hit points, regeneration and geometry noise
// (it melts into its drop when its hit points run out; MainTargetGenerator holds the cells).
class MainTargetParticle final {
public:
    static float Hp();
    static float RegenerationPerSecond();
    static float RandomRotationStrength();
    static float RandomScaleStrength();
};
