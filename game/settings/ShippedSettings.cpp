/*
 * Looks a settings name up in the built-in table by exact, case-sensitive comparison; a name not
 * listed gives nullopt.
 */
#include "game/settings/ShippedSettings.h"

namespace {

struct ShippedFile {
    const char* name;
    std::string_view text;
};

#include "shipped_settings.inc"

}  // namespace

std::optional<std::string_view> ShippedSettings::Find(const std::string& name) {
    for (const ShippedFile& file : kShippedFiles)
        if (name == file.name) return file.text;
    return std::nullopt;
}
