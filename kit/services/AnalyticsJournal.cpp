/*
 * Queues analytics events as JSON lines in memory and lets one writer thread append them to a
 * file. Append adds text and counts lines under the mutex; Run takes the whole queue as a batch
 * and writes it with the mutex released. Flush compares the two line counters to learn when its
 * lines have been handled.
 */
#include "kit/services/AnalyticsJournal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/StoreFlush.h"
#include "engine/core/Time.h"

namespace TremoGameKit::Analytics {

namespace {

// A run killed mid-line leaves a fragment; appending after it would glue the next line to it.
// Cuts the file back to its last whole line. Returns how many bytes were cut.
off_t CutTornTail(int fd) {
    // If the last newline of a 10-byte file is at offset 6, `end` stops at 7 and 3 bytes go. A
    // file without a newline is cut to nothing.
    const off_t size = lseek(fd, 0, SEEK_END);
    off_t end = size;
    char byte = 0;
    while (end > 0 && pread(fd, &byte, 1, end - 1) == 1 && byte != '\n') --end;
    if (end != size && ftruncate(fd, end) != 0) return 0;
    return size - end;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file) : _file(std::move(file)) {
    OpenFile();
    // Started after OpenFile, so the writer sees the final `_fd` without locking.
    _thread = std::thread([this] { Run(); });
    _flushId = StoreFlush::Add([this] { Flush(); });
}

AnalyticsJournal::~AnalyticsJournal() {
    // Unregister first, so that no flush callback reaches a dying journal. The descriptor is
    // closed only after the join, since the writer still drains the queue.
    StoreFlush::Remove(_flushId);
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
    if (_fd >= 0) close(_fd);
}

AnalyticsJournal* AnalyticsJournal::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AnalyticsJournal>() : nullptr;
}

AnalyticsJournal& AnalyticsJournal::Install(Engine& engine, const std::filesystem::path& dataFolder) {
    return engine.AddSystem<AnalyticsJournal>(dataFolder / kFileName);
}

void AnalyticsJournal::OpenFile() {
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    _fd = open(_file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0) {
        Debug::LogError(_file.string() + " cannot be opened (" + std::strerror(errno) +
                        "); analytics events of this run are not kept");
        return;
    }
    if (const off_t cut = CutTornTail(_fd); cut > 0)
        Debug::LogWarning(_file.string() + ": a torn last line of " + std::to_string(cut) +
                          " bytes from an interrupted run was cut off");
}

void AnalyticsJournal::Append(const std::string& service, const std::string& name, nlohmann::json params) {
    nlohmann::json line = {{"service", service}, {"name", name}, {"params", std::move(params)}, {"time", Time::unscaledTime()}};
    // Invalid UTF-8 is replaced instead of throwing, and newlines inside strings are escaped, so
    // each event stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    {
        std::lock_guard lock(_mutex);
        _queued += text;
        ++_queuedLines;
    }
    _wake.notify_one();
}

void AnalyticsJournal::Flush() {
    std::unique_lock lock(_mutex);
    // Fixed on entry, so lines appended while waiting do not prolong the wait.
    const uint64_t target = _queuedLines;
    _wake.notify_one();
    _written.wait(lock, [&] { return _writtenLines >= target; });
}

void AnalyticsJournal::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_queued.empty(); });
        // Stopping alone is not enough to leave: queued lines are written first.
        if (_queued.empty() && _stopping) return;
        std::string batch = std::move(_queued);
        _queued.clear();
        // Read under the same lock that took the batch, so the count covers exactly the lines up
        // to its end.
        const uint64_t lines = _queuedLines;
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        // Advances even if the write failed; otherwise Flush would wait forever.
        _writtenLines = lines;
        _written.notify_all();
    }
}

void AnalyticsJournal::WriteBatch(const std::string& batch) {
    if (_fd < 0) return;
    size_t done = 0;
    while (done < batch.size()) {
        // A write may take only part of the batch; the next pass resumes at `done`.
        const ssize_t n = write(_fd, batch.data() + done, batch.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Debug::LogError(_file.string() + ": writing failed (" + std::strerror(errno) + "); " +
                            std::to_string(batch.size() - done) + " bytes of analytics events lost");
            return;
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace TremoGameKit::Analytics
