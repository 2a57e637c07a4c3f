#pragma once

// What the pause screen asks of the mode it stands over, so that one screen serves both modes.
class IPlayStatus {
public:
    virtual ~IPlayStatus() = default;
    // Play is under way: the pause key pauses it.
    virtual bool IsInPlay() const = 0;
    // The level is built and shown: losing the focus pauses it.
    virtual bool IsLevelShown() const = 0;
};
