#pragma once

#include <filesystem>

// One running game per data folder: two would race on the progress store. The lock is an
// advisory lock on a file in the folder, released by the system however the process ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "meltpaint.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder. A folder that cannot hold the lock file
    // (read-only, say) does not stop the game: the store says what it cannot keep.
    bool held() const { return !_heldElsewhere; }

private:
    int _fd = -1;
    bool _heldElsewhere = false;
};
