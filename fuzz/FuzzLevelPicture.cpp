// The level picture loader and its checks on any file: the input is the picture, and serves as
// its hard layer and bomb map too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/settings/LevelData.h"
#include "game/settings/SettingsAssets.h"

namespace {

std::filesystem::path Folder() {
    // Named with the process id, so fuzz processes running side by side do not overwrite each
    // other's picture.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meltpaint-fuzz-picture-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsoleEnabled(false);
    std::filesystem::create_directories(Folder() / "textures" / "levels");
    Application::SetAssetsPath(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The inner scope closes the stream, so the bytes have left its buffer before the load
        // below opens the file.
        std::ofstream out(Folder() / "textures" / "levels" / "fuzzed.png", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Each input reuses the same record name and picture path, so the settings are cleared before
    // the record is provided again.
    SettingsAssets::Clear();
    SettingsAssets::Provide("levels/Fuzzed", {{"Texture", "levels/fuzzed"},
                                              {"HardTargetTexture", "levels/fuzzed"},
                                              {"BombTexture", "levels/fuzzed"}});
    // The answer of playable() is discarded: the run only has to get through the load and the
    // check.
    if (auto level = SettingsAssets::Load<LevelData>("levels/Fuzzed")) (void)level->playable();
    return 0;
}
