/*
 * Turns a resource name into a file under the assets folder and hands back its contents as text or
 * parsed JSON. Both loaders ask Find for the path first, and a failure at any step comes back as
 * nullopt rather than an exception.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

// Binary mode keeps the bytes as they are on disk, line endings included.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(const std::string& name,
                                                     std::initializer_list<const char*> extensions) {
    // Names are relative to the assets folder and never leave it.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // Normalising first folds the inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        Debug::LogError("Resources: '" + name + "' is outside the assets folder; ignored");
        return std::nullopt;
    }
    std::error_code ec;
    // Extensions are appended, not substituted, and the first regular file wins, so their order is
    // the priority.
    for (const char* extension : extensions) {
        std::filesystem::path candidate = Application::assetsPath() / relative;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
    // Here ".json" goes before the bare name; a name already ending in .json is found by the empty
    // extension.
    auto path = Find(name, {".json", ""});
    if (!path) return std::nullopt;
    return ReadJsonFile(*path);
}

std::optional<nlohmann::json> Resources::ReadJsonFile(const std::filesystem::path& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        Debug::LogError(path.string() + " is not valid JSON (" + error.what() + "); using defaults");
        return std::nullopt;
    }
}
