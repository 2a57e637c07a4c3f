#pragma once

#include <string>

class SettingsReader;

// A read-only record loaded from "assets/settings/<name>.json". Fields start at their creation
// defaults; `ReadFields` overwrites the ones the file gives.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    // The file name the record was loaded from, without folder prefix "settings/" or ".json".
    const std::string& assetName() const { return _assetName; }

    virtual void ReadFields(SettingsReader& reader) = 0;
    // Why play cannot work with the record as read (no level, no weapon), or nothing.
    virtual std::string Unusable() const { return {}; }

private:
    friend class SettingsAssets;
    std::string _assetName;
};
