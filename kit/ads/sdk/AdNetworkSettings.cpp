/*
 * Turns a JSON resource into the ad network's settings, tolerating faulty input: a problem costs a
 * warning or is passed over, and loading goes on. Load fetches the resource, FromJson starts from
 * a default-built settings object and overwrites what the JSON supplies, and ReadCreatives builds
 * the list of ads. Reader carries one JSON object together with the origin text that its warnings
 * start with.
 */
#include "kit/ads/sdk/AdNetworkSettings.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

namespace AdNetworkSdk {

namespace {

// The format names accepted in both "Formats" and "PaidValueMicros"; the match is exact, including
// case.
const std::map<std::string, AdFormat> kFormats{{"banner", AdFormat::Banner},
                                               {"interstitial", AdFormat::Interstitial},
                                               {"rewarded", AdFormat::Rewarded},
                                               {"rewarded_interstitial", AdFormat::RewardedInterstitial},
                                               {"app_open", AdFormat::AppOpen}};

// Holds the JSON by reference, so the JSON must outlive the reader; the origin is its own copy.
class Reader {
public:
    Reader(const nlohmann::json& json, std::string origin) : _json(json), _origin(std::move(origin)) {}

    // Whatever `into` holds beforehand is the default. A missing field leaves it quietly, and a
    // wrong type leaves it with a warning, because the conversion throws before the assignment.
    template <class T>
    void Read(const char* field, T& into) const {
        auto it = _json.find(field);
        if (it == _json.end()) return;
        try {
            into = it->get<T>();
        } catch (const nlohmann::json::exception&) {
            Warn(field, "has the wrong type");
        }
    }

    void ReadDelay(const char* field, float& into) const {
        // Starts from the current value, so a missing or mistyped field passes the sign test
        // unchanged. A JSON value of -2 is refused and the old value stays; 0 is accepted.
        float value = into;
        Read(field, value);
        if (value < 0.0f) return Warn(field, "is negative");
        into = value;
    }

    void Warn(const char* field, const char* problem) const {
        Debug::LogWarning(_origin + ": \"" + field + "\" " + problem + "; using its default");
    }

    const nlohmann::json& json() const { return _json; }
    const std::string& origin() const { return _origin; }

private:
    const nlohmann::json& _json;
    std::string _origin;
};

std::vector<Creative> ReadCreatives(const Reader& reader) {
    std::vector<Creative> creatives;
    auto list = reader.json().find("Creatives");
    if (list == reader.json().end()) return creatives;
    if (!list->is_array()) {
        reader.Warn("Creatives", "is not a list");
        return creatives;
    }
    for (const auto& entry : *list) {
        // Entries that are not objects are skipped without a warning.
        if (!entry.is_object()) continue;
        Reader one(entry, reader.origin() + " Creatives");
        Creative creative;
        one.Read("Id", creative.Id);
        one.Read("Texture", creative.Texture);
        one.Read("Headline", creative.Headline);
        std::vector<std::string> formats;
        // Without this field the creative's list stays empty, which DecideFill takes as fit for
        // any format.
        one.Read("Formats", formats);
        for (const auto& name : formats) {
            auto format = kFormats.find(name);
            // The joined text is a temporary that lives until the end of this statement, long
            // enough because Warn copies it into its message.
            if (format == kFormats.end()) one.Warn("Formats", ("names an unknown format " + name).c_str());
            else creative.Formats.push_back(format->second);
        }
        // The texture is the one required field. Creative indexes therefore count the kept
        // entries: if the first of three has no texture, the second gets index 0.
        if (creative.Texture.empty()) one.Warn("Texture", "is missing; the creative is left out");
        else creatives.push_back(std::move(creative));
    }
    return creatives;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::FromJson(const nlohmann::json& json, const std::string& origin) {
    AdNetworkSettings settings;
    if (!json.is_object()) {
        Debug::LogWarning(origin + " is not a JSON object; the ad network uses its defaults");
        return settings;
    }
    Reader reader(json, origin);
    reader.Read("FillRate", settings.FillRate);
    // Read has already stored the value, so it is corrected in place: 1.5 becomes 1 and -0.2
    // becomes 0.
    if (settings.FillRate < 0.0f || settings.FillRate > 1.0f) {
        reader.Warn("FillRate", "is outside 0 to 1; clamped");
        settings.FillRate = std::clamp(settings.FillRate, 0.0f, 1.0f);
    }
    reader.ReadDelay("LoadDelaySeconds", settings.LoadDelaySeconds);
    reader.ReadDelay("InitDelaySeconds", settings.InitDelaySeconds);
    reader.ReadDelay("InterstitialCloseAfterSeconds", settings.InterstitialCloseAfterSeconds);
    reader.ReadDelay("RewardedVideoSeconds", settings.RewardedVideoSeconds);
    reader.ReadDelay("RewardedCloseAfterSeconds", settings.RewardedCloseAfterSeconds);
    reader.ReadDelay("RewardReportDelaySeconds", settings.RewardReportDelaySeconds);
    reader.Read("RewardType", settings.RewardType);
    reader.Read("RewardAmount", settings.RewardAmount);
    reader.Read("CurrencyCode", settings.CurrencyCode);
    // Read as a whole into a separate map, so one value of the wrong type, such as a string,
    // discards the entire field and leaves the defaults. Otherwise just the formats listed are
    // overwritten, and unknown names are passed over.
    std::map<std::string, int64_t> paid;
    reader.Read("PaidValueMicros", paid);
    for (const auto& [name, value] : paid)
        if (auto format = kFormats.find(name); format != kFormats.end()) settings.PaidValueMicros[format->second] = value;
    if (auto adapters = json.find("Adapters"); adapters != json.end() && adapters->is_array()) {
        // A list in the JSON replaces the default adapters instead of adding to them, so an empty
        // list leaves none. A missing field, or one that is not a list, keeps the defaults.
        settings.Adapters.clear();
        for (const auto& entry : *adapters) {
            if (!entry.is_object()) continue;
            Reader one(entry, origin + " Adapters");
            Adapter adapter;
            one.Read("Name", adapter.Name);
            one.Read("State", adapter.State);
            settings.Adapters.push_back(adapter);
        }
    }
    // Assigned in any case: without a "Creatives" list the result is empty, and DecideFill then
    // ends otherwise valid requests with "No fill."
    settings.Creatives = ReadCreatives(reader);
    return settings;
}

// A resource that cannot be loaded is no error for the caller, who gets default settings and a
// logged warning.
AdNetworkSettings AdNetworkSettings::Load(const std::string& resourceName) {
    auto json = Resources::LoadJson(resourceName);
    if (!json) {
        Debug::LogWarning(resourceName + " not found; the ad network uses its defaults and has no creatives");
        return {};
    }
    return FromJson(*json, resourceName);
}

}  // namespace AdNetworkSdk
