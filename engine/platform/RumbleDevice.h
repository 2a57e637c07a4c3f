#pragma once

#include <memory>

// Something that can shake in the player's hands: a game controller's rumble motors.
class RumbleDevice {
public:
    virtual ~RumbleDevice() = default;

    // A device is connected that can rumble now.
    virtual bool CanRumble() const = 0;
    // The low- and high-frequency motors at `low` and `high` (0..1) for `seconds`, replacing
    // whatever ran; false when nothing could rumble.
    virtual bool Rumble(float low, float high, float seconds) = 0;
    virtual void StopRumble() = 0;

    // The first connected game controller that has rumble (through SDL); none in headless runs.
    static std::unique_ptr<RumbleDevice> Controller();
};
