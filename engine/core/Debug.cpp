/*
 * Sends each log line to the spdlog console logger and then to the registered listeners, all held
 * in one mutex-guarded hub created on first use. Write copies the listeners under the lock and
 * calls them after releasing it. LogCapture is one such listener: it stores lines in a block it
 * shares with its callback, and its queries work on copies of them.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

struct LogHub {
    std::mutex mutex;
    // Ordered by id, and ids only grow, so listeners are called in the order they were added.
    std::map<int, Debug::Listener> listeners;
    int nextId = 0;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger;

    LogHub() {
        // spdlog registers loggers by name and throws on a repeated one, so the hub must be built
        // just once, as the static in Hub() ensures.
        logger = spdlog::stderr_color_mt("meltpaint");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    }
};

LogHub& Hub() {
    static LogHub hub;
    return hub;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "info";
    }
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    LogHub& hub = Hub();
    // Calling copies outside the lock lets a listener log or add and remove listeners without
    // deadlocking on the non-recursive mutex. In return, a listener removed during a Write may
    // still receive that line.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(hub.mutex);
        // The message goes in as an argument, not as the format, so braces in it are printed as
        // they are.
        if (hub.console) hub.logger->log(ToSpd(level), "{}", message);
        listeners.reserve(hub.listeners.size());
        for (auto& [id, listener] : hub.listeners) listeners.push_back(listener);
    }
    const std::string text(message);
    for (auto& listener : listeners) listener(level, text);
}

int Debug::AddListener(Listener listener) {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    // Pre-increment makes the first id 1.
    const int id = ++hub.nextId;
    hub.listeners.emplace(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    hub.listeners.erase(id);
}

void Debug::SetConsoleEnabled(bool enabled) {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    hub.console = enabled;
}

struct LogCapture::Shared {
    std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : _shared(std::make_shared<Shared>()) {
    // The callback holds its own shared_ptr rather than `this`, so a copy still running in Write
    // after the capture is destroyed writes to living memory.
    _listener = Debug::AddListener([shared = _shared](LogLevel level, const std::string& message) {
        std::lock_guard lock(shared->mutex);
        shared->lines.push_back({level, message});
    });
}

LogCapture::~LogCapture() { Debug::RemoveListener(_listener); }

std::vector<LogCapture::Line> LogCapture::lines() const {
    // Returns a copy taken under the lock, so callers can walk it while other threads go on
    // logging.
    std::lock_guard lock(_shared->mutex);
    return _shared->lines;
}

std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> texts;
    for (auto& line : lines()) texts.push_back(line.message);
    return texts;
}

bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsSubstring(std::string_view part) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const Line& line) { return line.message.find(part) != std::string::npos; });
}

// Counts whole-line matches only: with "saved" and "saved twice" recorded, asking for "saved"
// gives 1, while ContainsSubstring would match both.
int LogCapture::Count(std::string_view message) const {
    auto all = lines();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const Line& line) { return line.message == message; }));
}

// Drops what was recorded so far; the listener stays registered and later lines are still
// captured.
void LogCapture::Clear() {
    std::lock_guard lock(_shared->mutex);
    _shared->lines.clear();
}
