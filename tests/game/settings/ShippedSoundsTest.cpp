#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/NullAudioBackend.h"
#include "game/device/GameSounds.h"

namespace {

// Every sound the game names is shipped, as a WAV file with samples in it: a name the game plays
// but the synthesiser never wrote would only show up as a warning in someone's log.
TEST(ShippedSoundsTest, EveryNamedSoundIsAWavFileWithSound) {
    const std::filesystem::path folder = std::filesystem::path(MELTPAINT_SOURCE_DIR) / "assets" / "sounds";
    NullAudioBackend reader;
    for (const char* name : GameSounds::All) {
        const auto file = folder / (std::string(name) + ".wav");
        std::string error;
        EXPECT_GT(reader.Load(file, error), 0) << file << ": " << error;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 44u * 10) << file << " holds (almost) no samples";
    }
}

}  // namespace
