#pragma once

#include <memory>
#include <string>

namespace TremoGameKit {

// The kit's own settings asset: its version, for the kit's tooling. Read from the resource
// "TremoGameKit/Core/Resources/TremoGameKitSettings" ({"version": "..."}).
class TremoGameKitSettings {
public:
    static constexpr const char* kResourceName = "TremoGameKit/Core/Resources/TremoGameKitSettings";
    static constexpr const char* DefaultVersion = "unknown";

    // Loaded on first use, and again after Unload. A missing or malformed asset gives empty
    // settings (version "unknown").
    static TremoGameKitSettings& Instance();
    // Drops the cached asset, so the next Instance reads it again.
    static void Unload();

    // "unknown" when empty or only white space.
    std::string Version() const;
    // Kept in the shared asset for this run.
    void SetVersion(std::string version) { _version = std::move(version); }

private:
    static std::unique_ptr<TremoGameKitSettings> Load();

    std::string _version;
};

}  // namespace TremoGameKit
