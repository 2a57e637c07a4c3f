#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Settings assets and text resources from the assets folder, by name ("settings/GameSettings").
// A name may omit its extension. A malformed file is logged with its path and treated as missing.
class Resources {
public:
    static std::optional<std::filesystem::path> Find(const std::string& name,
                                                     std::initializer_list<const char*> extensions = {"", ".json", ".txt"});
    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<nlohmann::json> LoadJson(const std::string& name);
    // Reads any file as JSON; `what` names it in the log line.
    static std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);
};
