#pragma once

#include <array>

// The game's sounds, by the file names tools/sound/generate.py writes into assets/sounds/.
class GameSounds {
public:
    static constexpr const char* Flame = "flame";
    static constexpr const char* Melt = "melt";
    static constexpr const char* Drop = "drop";
    static constexpr const char* Coin = "coin";
    static constexpr const char* Buy = "buy";
    static constexpr const char* Button = "button";
    static constexpr const char* Cant = "cant";
    static constexpr const char* Bomb = "bomb";
    static constexpr const char* LevelWon = "level_won";
    static constexpr const char* LevelFailed = "level_failed";
    static constexpr const char* VoxelTake = "voxel_take";
    static constexpr const char* VoxelPay = "voxel_pay";
    static constexpr const char* PictureDone = "picture_done";
    static constexpr const char* MusicMelt = "music_melt";
    static constexpr const char* MusicDrawIt = "music_drawit";
    static constexpr std::array<const char*, 15> All{Flame,     Melt,       Drop,       Coin,     Buy,
                                                     Button,    Cant,       Bomb,       LevelWon, LevelFailed,
                                                     VoxelTake, VoxelPay,   PictureDone, MusicMelt, MusicDrawIt};

    // Game time between two starts of a sound that a fast melt triggers in bursts.
    static constexpr double MeltInterval = 0.05;
    static constexpr double DropInterval = 0.04;
    // Any other effect: several starts in one frame (a row of purchases) sound as one.
    static constexpr double EffectInterval = 0.03;
    static constexpr float MusicVolume = 0.6f;

    // The thinning above, given to the audio once at start-up.
    static void Configure();
    // A one-shot effect; nothing without an audio system (unit tests).
    static void Play(const char* name, float volume = 1.0f);
    // The mode's background loop; the same loop keeps playing across a scene reload.
    static void PlayMusic(const char* name);
};
