/*
 * Takes the lock in the constructor without waiting and keeps it through the open descriptor until
 * the destructor closes it.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    _fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) _fd = ::open((folder / kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) return;
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    // Read errno first: the close below may overwrite it.
    _heldElsewhere = errno == EWOULDBLOCK;
    ::close(_fd);
    _fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}
