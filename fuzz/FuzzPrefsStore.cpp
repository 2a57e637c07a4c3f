// The progress store's reader on any file: the input is prefs.sqlite3 as found at start.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/StoreFlush.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meltpaint-fuzz-prefs-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The folder is made anew for each input, so nothing the previous one left behind is read
    // along with this one.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    {
        // Written in its own scope, so the stream is closed before the store opens the same file.
        std::ofstream out(Folder() / PlayerPrefs::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PlayerPrefs::Open(Folder());
    const int coins = PlayerPrefs::GetInt("COINS");
    (void)PlayerPrefs::GetString("WEAPON_SELECTED");
    (void)PlayerPrefs::HasKey("LEVEL");
    // Halving first keeps the sum in range for any stored int: 2147483647 gives 1073741824, where
    // adding to the full value would overflow.
    PlayerPrefs::SetInt("COINS", coins / 2 + 1);
    PlayerPrefs::SetString("WEAPON_SELECTED", "blowtorch");
    PlayerPrefs::DeleteKey("LEVEL");
    StoreFlush::EndOfFrame();
    PlayerPrefs::Save();
    // Closed here because the next input deletes the folder and opens the store again.
    PlayerPrefs::Close();
    return 0;
}
