#pragma once

#include <array>

// The player's own switches, kept in the progress store and applied the moment they change:
// sound effects, music, vibration, and a frame-rate cap over the rate each scene asks for.
class UserSettings {
public:
    static constexpr const char* SETTINGS_SOUND = "SETTINGS_SOUND";
    static constexpr const char* SETTINGS_MUSIC = "SETTINGS_MUSIC";
    static constexpr const char* SETTINGS_VIBRATION = "SETTINGS_VIBRATION";
    static constexpr const char* SETTINGS_FPS_CAP = "SETTINGS_FPS_CAP";
    // The caps a player can choose, in the order a tap cycles them; 0 is none.
    static constexpr std::array<int, 3> FrameRateCaps{30, 60, 0};

    static bool Sound();
    static void SetSound(bool on);
    static bool Music();
    static void SetMusic(bool on);
    static bool Vibration();
    static void SetVibration(bool on);
    // 30, 60 or 0 (none); anything else stored reads as none, with a log line.
    static int FrameRateCap();
    static void SetFrameRateCap(int fps);
    // The cap after the current one in FrameRateCaps.
    static int NextFrameRateCap();

    // Hands every switch to the audio and the frame pacing; at start-up, and after each change.
    static void Apply();
};
