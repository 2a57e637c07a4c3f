#include "engine/platform/NullAudioBackend.h"

#include <array>
#include <cstring>
#include <fstream>

int NullAudioBackend::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no such file";
        return 0;
    }
    // RIFF <size> WAVE, then the chunks: the same first check any WAV reader makes.
    std::array<char, 12> header{};
    if (!in.read(header.data(), header.size()) || std::memcmp(header.data(), "RIFF", 4) != 0 ||
        std::memcmp(header.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return 0;
    }
    return ++_loaded;
}
