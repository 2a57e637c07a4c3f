#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace TremoGameKit::Ads {

// A named rewarded unit: the name the game asks for and its identifier per platform.
struct AdsKitAdUnit {
    std::string Id;
    std::string AndroidAdUnitId;
    std::string IOSAdUnitId;
};

// The ad-unit identifiers per format and platform ("settings/AdsKitSettings"), and the test
// units used on any other platform.
class AdsKitSettings {
public:
    static constexpr const char* kResourceName = "settings/AdsKitSettings";
    static constexpr const char* BannerTestAdUnit = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* InterstitialTestAdUnit = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* RewardedVideoTestAdUnit = "ca-app-pub-3940256099942544/5224354917";
    // Publisher configuration: a test unit of the game's own account.
    static constexpr const char* RewardedInterstitialTestAdUnit = "ca-app-pub-3940256099942544/5354046379";
    static constexpr const char* AppOpenTestAdUnitAndroid = "ca-app-pub-3940256099942544/3419835294";
    static constexpr const char* AppOpenTestAdUnitIOS = "ca-app-pub-3940256099942544/5662855259";

    // The shared asset, loaded on first use (and again after Unload).
    static AdsKitSettings& Instance();
    static void Unload();
    // Tests and tools: replace the shared asset.
    static void Provide(std::unique_ptr<AdsKitSettings> settings);

    std::string adMobAndroidBannerAdUnitId;
    std::string adMobIOSBannerAdUnitId;
    std::string adMobAndroidInterstitialAdUnitId;
    std::string adMobIOSInterstitialAdUnitId;
    std::vector<AdsKitAdUnit> RewardedVideoUnits;
    std::string adMobAndroidRewardedInterstitialAdUnitId;
    std::string adMobIOSRewardedInterstitialAdUnitId;
    std::string adMobAndroidAppOpenAdUnitId;
    std::string adMobIOSAppOpenAdUnitId;

    // For the running platform (`platform`, normally Application::platform()).
    std::string AdMobBannerAdUnitId() const;
    std::string AdMobInterstitialAdUnitId() const;
    std::string AdMobRewardedInterstitialAdUnitId() const;
    std::string AdMobAppOpenAdUnitId() const;
    // None on a device when no entry has that name (first match, case-sensitive).
    std::optional<std::string> AdMobRewardedVideoAdUnitId(const std::string& id) const;

    RuntimePlatform platform = Application::platform();

private:
    static std::unique_ptr<AdsKitSettings> Load();
    std::string ForPlatform(const std::string& android, const std::string& ios, const char* test) const;
};

}  // namespace TremoGameKit::Ads
