#pragma once

class LevelData;
class SettingsReader;

// Holds a level's pictures to the rules an author draws them by: a picture up to 256 pixels a
// side with something to melt, a hard layer half its size, a bomb map its size. What is wrong is
// logged with the level's file; a bomb map that does not fit is left out, and a picture that
// cannot be played marks the level unplayable.
class LevelPictureCheck {
public:
    static constexpr int kLargestSide = 256;
    static constexpr int kSmallestDrawnSide = 32;
    static constexpr int kLargestDrawnSide = 64;

    // Returns whether the level can be played.
    static bool Check(LevelData& level, const SettingsReader& reader);
};
