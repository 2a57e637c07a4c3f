/*
 * Loads the ad-unit identifiers from a JSON resource on first use and keeps them in one shared
 * object, which Unload drops and Provide replaces. Reading is lenient: a missing resource, a
 * missing field or a wrong type leaves strings empty and loading goes on. The identifier getters
 * then choose the Android, iOS or test value by the object's own platform field.
 */
#include "kit/ads/AdsKitSettings.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

namespace TremoGameKit::Ads {

namespace {

// Returned by reference so that callers can fill, replace or reset the one stored pointer.
std::unique_ptr<AdsKitSettings>& Cached() {
    static std::unique_ptr<AdsKitSettings> settings;
    return settings;
}

// An absent field is passed over silently, while a present one of another type, JSON null
// included, logs a warning. Either way `into` keeps what it held.
void ReadString(const nlohmann::json& json, const char* field, std::string& into) {
    auto it = json.find(field);
    if (it == json.end()) return;
    if (it->is_string()) into = it->get<std::string>();
    else Debug::LogWarning(std::string(AdsKitSettings::kResourceName) + ": \"" + field + "\" is not a string; left empty");
}

}  // namespace

// The reference is good until Unload or Provide drops the object, so don't keep it across either.
// After Provide with a null pointer, the next call loads the resource again.
AdsKitSettings& AdsKitSettings::Instance() {
    auto& cached = Cached();
    if (!cached) cached = Load();
    return *cached;
}

void AdsKitSettings::Unload() { Cached().reset(); }

void AdsKitSettings::Provide(std::unique_ptr<AdsKitSettings> settings) { Cached() = std::move(settings); }

std::unique_ptr<AdsKitSettings> AdsKitSettings::Load() {
    auto settings = std::make_unique<AdsKitSettings>();
    auto json = Resources::LoadJson(kResourceName);
    if (!json || !json->is_object()) {
        Debug::LogError(std::string(kResourceName) + " is missing or not a JSON object; no rewarded unit is configured");
        // Still a real object, because Instance dereferences the result: device identifiers are
        // empty and other platforms keep their test units.
        return settings;
    }
    ReadString(*json, "adMobAndroidBannerAdUnitId", settings->adMobAndroidBannerAdUnitId);
    ReadString(*json, "adMobIOSBannerAdUnitId", settings->adMobIOSBannerAdUnitId);
    ReadString(*json, "adMobAndroidInterstitialAdUnitId", settings->adMobAndroidInterstitialAdUnitId);
    ReadString(*json, "adMobIOSInterstitialAdUnitId", settings->adMobIOSInterstitialAdUnitId);
    ReadString(*json, "adMobAndroidRewardedInterstitialAdUnitId", settings->adMobAndroidRewardedInterstitialAdUnitId);
    ReadString(*json, "adMobIOSRewardedInterstitialAdUnitId", settings->adMobIOSRewardedInterstitialAdUnitId);
    ReadString(*json, "adMobAndroidAppOpenAdUnitId", settings->adMobAndroidAppOpenAdUnitId);
    ReadString(*json, "adMobIOSAppOpenAdUnitId", settings->adMobIOSAppOpenAdUnitId);
    if (auto units = json->find("RewardedVideoUnits"); units != json->end() && units->is_array()) {
        for (const auto& entry : *units) {
            // Only non-objects are skipped; an object without an Id is still added, under the
            // empty name.
            if (!entry.is_object()) continue;
            AdsKitAdUnit unit;
            ReadString(entry, "Id", unit.Id);
            ReadString(entry, "AndroidAdUnitId", unit.AndroidAdUnitId);
            ReadString(entry, "IOSAdUnitId", unit.IOSAdUnitId);
            settings->RewardedVideoUnits.push_back(std::move(unit));
        }
    }
    return settings;
}

// On a device an unset identifier comes back as an empty string, not as the test unit.
std::string AdsKitSettings::ForPlatform(const std::string& android, const std::string& ios, const char* test) const {
    switch (platform) {
        case RuntimePlatform::IPhonePlayer: return ios;
        case RuntimePlatform::Android: return android;
        default: return test;
    }
}

std::string AdsKitSettings::AdMobBannerAdUnitId() const {
    return ForPlatform(adMobAndroidBannerAdUnitId, adMobIOSBannerAdUnitId, BannerTestAdUnit);
}
std::string AdsKitSettings::AdMobInterstitialAdUnitId() const {
    return ForPlatform(adMobAndroidInterstitialAdUnitId, adMobIOSInterstitialAdUnitId, InterstitialTestAdUnit);
}
std::string AdsKitSettings::AdMobRewardedInterstitialAdUnitId() const {
    return ForPlatform(adMobAndroidRewardedInterstitialAdUnitId, adMobIOSRewardedInterstitialAdUnitId,
                       RewardedInterstitialTestAdUnit);
}
std::string AdsKitSettings::AdMobAppOpenAdUnitId() const {
    return ForPlatform(adMobAndroidAppOpenAdUnitId, adMobIOSAppOpenAdUnitId, AppOpenTestAdUnitAndroid);
}

// With entries "coins"/"a1" and "coins"/"a2" for Android, asking for "coins" there gives "a1". No
// value means no such entry; an entry lacking this platform's identifier gives an empty string
// instead.
std::optional<std::string> AdsKitSettings::AdMobRewardedVideoAdUnitId(const std::string& id) const {
    for (const auto& unit : RewardedVideoUnits)
        if (unit.Id == id) return ForPlatform(unit.AndroidAdUnitId, unit.IOSAdUnitId, RewardedVideoTestAdUnit);
    return std::nullopt;
}

}  // namespace TremoGameKit::Ads
