/*
 * Does the disk work behind the Load and Save templates. ReadText returns the whole file,
 * WriteText replaces it by way of a temporary file, and KeepAside renames a file whose content
 * Load could not turn into data. The temporary name is fixed, so two saves of the same file must
 * not overlap.
 */
#include "drawit/FileDataHandler.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
    return text;
}

// A name no earlier bad board has: a kept board is never replaced.
fs::path FreeBadName(const fs::path& file) {
    const std::string stem = file.string() + ".bad-" + Timestamp();
    std::error_code ec;
    std::string name = stem;
    // Timestamps are only as fine as a second, so a second bad file within it gets "-2" and the
    // next "-3".
    for (int n = 2; fs::exists(name, ec); ++n) name = stem + "-" + std::to_string(n);
    return name;
}

// Reads errno, so it must be called right after the failing step, before another call can
// overwrite it.
std::string ErrnoText(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may accept only part: if 4096 of 10000 bytes go through, the next round asks for
        // the remaining 5904.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, otherwise a write that makes no progress would loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself reaches the disk only when the folder is synced.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Nothing is reported, since the rename has already taken effect and the save counts as done.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileDataHandler::FileDataHandler(fs::path dirPath, std::string fileName)
    : _dirPath(std::move(dirPath)), _fileName(std::move(fileName)) {}

std::optional<std::string> FileDataHandler::ReadText() const {
    std::error_code ec;
    if (!fs::exists(_fullPath(), ec)) return std::nullopt;
    std::ifstream in(_fullPath(), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        LogLoadError(ErrnoText("cannot read the file"));
        return std::nullopt;
    }
    // An empty file arrives here as an empty string; it is not valid JSON, so Load then moves it
    // aside.
    return text.str();
}

bool FileDataHandler::WriteText(const std::string& text) const {
    std::error_code ec;
    fs::create_directories(_dirPath, ec);
    if (ec) {
        LogSaveError("cannot create the folder: " + ec.message());
        return false;
    }
    // Kept beside the target because rename cannot cross file systems.
    const fs::path temporary = _dirPath / (_fileName + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogSaveError(ErrnoText("cannot create the temporary file"));
        return false;
    }
    std::string error;
    // The sync has to come before the rename, or a power cut could leave the final name on content
    // that never reached the disk.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) error = ErrnoText("cannot write the temporary file");
    // The descriptor is closed even after a failure, and the first error is the one kept.
    if (::close(fd) != 0 && error.empty()) error = ErrnoText("cannot close the temporary file");
    if (error.empty() && ::rename(temporary.c_str(), _fullPath().c_str()) != 0) error = ErrnoText("cannot replace the file");
    if (!error.empty()) {
        LogSaveError(error);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(_dirPath);
    return true;
}

void FileDataHandler::KeepAside() const {
    const fs::path bad = FreeBadName(_fullPath());
    std::error_code ec;
    fs::rename(_fullPath(), bad, ec);
    // A failed move is only logged, and Load still returns no data.
    if (ec) {
        Debug::LogError(_fileName + " unreadable and cannot be moved aside (" + ec.message() +
                        "); the next save will replace it");
        return;
    }
    Debug::LogError(_fileName + " unreadable; kept as " + bad.filename().string() + "; starting with an empty board");
}

void FileDataHandler::LogLoadError(const std::string& error) const {
    Debug::LogError("Error occurred when tryng to loada data from file: " + _fullPath().string() + "\n" + error);
}

void FileDataHandler::LogSaveError(const std::string& error) const {
    Debug::LogError("Error occurred when tryng to save data to file: " + _fullPath().string() + "\n" + error);
}
