/*
 * Appends records to one shared stream, with a mutex held for each call so that lines from
 * different threads don't interleave.
 */
#include "engine/core/Report.h"

#include <fstream>
#include <mutex>

#include "engine/core/Time.h"

namespace {

struct ReportFile {
    std::mutex mutex;
    std::ofstream out;
};

ReportFile& File() {
    static ReportFile file;
    return file;
}

}  // namespace

bool Report::Open(const std::filesystem::path& path) {
    ReportFile& file = File();
    std::lock_guard lock(file.mutex);
    std::error_code ec;  // a folder we cannot make shows up as a file we cannot open
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Opening a stream that is already open fails, so the old report is closed before switching
    // files.
    if (file.out.is_open()) file.out.close();
    file.out.open(path, std::ios::out | std::ios::trunc);
    return file.out.is_open();
}

void Report::Close() {
    ReportFile& file = File();
    std::lock_guard lock(file.mutex);
    if (file.out.is_open()) file.out.close();
}

bool Report::isOpen() {
    ReportFile& file = File();
    std::lock_guard lock(file.mutex);
    return file.out.is_open();
}

void Report::Write(const std::string& kind, nlohmann::json fields) {
    ReportFile& file = File();
    std::lock_guard lock(file.mutex);
    if (!file.out.is_open()) return;
    nlohmann::json line = {{"frame", Time::frameCount()}, {"time", Time::unscaledTime()}, {"kind", kind}};
    // Given fields win over the built-in ones, so a "time" field replaces the run's time; update
    // throws on a non-object, so such values are left out.
    if (fields.is_object()) line.update(fields);
    // Indent -1 keeps the record on one line, and invalid UTF-8 is replaced instead of throwing.
    file.out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.out.flush();
}
