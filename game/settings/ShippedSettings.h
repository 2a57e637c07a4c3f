#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings files as they shipped, built into the game: what a broken or missing editable file
// falls back on.
class ShippedSettings {
public:
    // The file's text by settings name ("GameSettings", "levels/Level_01"), if it shipped.
    static std::optional<std::string_view> Find(const std::string& name);
};
