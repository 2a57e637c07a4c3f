/*
 * Keeps one lazily loaded settings object for the process and reads its version from a JSON
 * resource. Load returns an object even when the resource is missing, so that outcome is cached
 * too and the warning is not repeated until Unload.
 */
#include "kit/core/TremoGameKitSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

namespace TremoGameKit {

namespace {

std::unique_ptr<TremoGameKitSettings>& Cached() {
    static std::unique_ptr<TremoGameKitSettings> settings;
    return settings;
}

// True for an empty string as well. The unsigned char parameter matters: isspace is undefined for
// negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

TremoGameKitSettings& TremoGameKitSettings::Instance() {
    auto& cached = Cached();
    if (!cached) cached = Load();
    return *cached;
}

// References obtained from Instance dangle after this, and a version set by SetVersion is lost.
void TremoGameKitSettings::Unload() { Cached().reset(); }

std::unique_ptr<TremoGameKitSettings> TremoGameKitSettings::Load() {
    auto settings = std::make_unique<TremoGameKitSettings>();
    auto json = Resources::LoadJson(kResourceName);
    if (!json) {
        Debug::LogWarning(std::string(kResourceName) + " not found; the kit's version reads \"unknown\"");
        return settings;
    }
    auto version = json->find("version");
    if (version != json->end() && version->is_string()) {
        settings->_version = version->get<std::string>();
    } else if (version != json->end()) {
        Debug::LogWarning(std::string(kResourceName) + ": \"version\" is not a string; ignored");
    }
    return settings;
}

std::string TremoGameKitSettings::Version() const { return IsBlank(_version) ? DefaultVersion : _version; }

}  // namespace TremoGameKit
