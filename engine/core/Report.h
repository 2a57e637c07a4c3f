#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// The run report: JSON lines, one object per event, each with "frame", "time" and "kind".
// Writing is a no-op unless a report file is open.
class Report {
public:
    static bool Open(const std::filesystem::path& path);
    static void Close();
    static bool isOpen();
    // `fields` is merged into {"frame", "time", "kind"}.
    static void Write(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
};
