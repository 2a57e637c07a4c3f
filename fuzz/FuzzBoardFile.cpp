// The board file reader on any bytes: whatever a damaged or hand-edited floor_<id>.json holds,
// loading gives a board or none, and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/FileDataHandler.h"
#include "engine/core/Debug.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meltpaint-fuzz-board-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsoleEnabled(false);
    std::filesystem::create_directories(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A damaged file is moved aside on load: start each input from an empty folder.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / "floor_heart.json", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const FileDataHandler handler(Folder(), "floor_heart.json");
    if (auto board = handler.Load<DrawItDataPersistenceManager::Board>()) {
        // What was read writes back and reads again as the same board.
        handler.Save(*board);
        const auto again = handler.Load<DrawItDataPersistenceManager::Board>();
        if (!again || again->Count() != board->Count()) __builtin_trap();
    }
    return 0;
}
