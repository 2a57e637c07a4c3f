#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

// The engine's log, written through spdlog. Listeners (the report, tests) see every line.
class Debug {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Console output off (tests keep their own output quiet).
    static void SetConsoleEnabled(bool enabled);
};

// Records the log lines written while it lives; tests assert the exact texts.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> messages() const;
    bool Contains(std::string_view message) const;
    bool ContainsSubstring(std::string_view part) const;
    int Count(std::string_view message) const;
    void Clear();

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    int _listener;
};
