#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/ads/sdk/AdTypes.h"

namespace AdNetworkSdk {

// One house-ad creative: a card drawn by the art tool, and the formats it can fill.
struct Creative {
    std::string Id;
    std::string Texture;  // under assets/textures/, without ".png"
    std::string Headline;
    std::vector<AdFormat> Formats;
};

struct Adapter {
    std::string Name;
    int State = 1;  // 0 not ready, 1 ready
};

// "settings/AdNetwork.json": how the local network fills and shows ads. Delays are seconds, or
// the same time in game frames under a forced frame time.
struct AdNetworkSettings {
    float FillRate = 0.9f;  // share of loads that get an ad, 0 to 1
    float LoadDelaySeconds = 1.5f;
    float InitDelaySeconds = 0.3f;
    float InterstitialCloseAfterSeconds = 5.0f;  // the close button appears then
    float RewardedVideoSeconds = 15.0f;          // watched to its end, it pays
    float RewardedCloseAfterSeconds = 5.0f;      // an early close forfeits the reward
    float RewardReportDelaySeconds = 0.0f;       // the reward is reported this long after the video ends
    std::string RewardType = "coins";
    double RewardAmount = 1.0;
    std::map<AdFormat, int64_t> PaidValueMicros{{AdFormat::Banner, 400},
                                                {AdFormat::Interstitial, 6000},
                                                {AdFormat::Rewarded, 12000},
                                                {AdFormat::RewardedInterstitial, 9000},
                                                {AdFormat::AppOpen, 5000}};
    std::string CurrencyCode = "USD";
    std::vector<Adapter> Adapters{{"HouseAds", 1}};
    std::vector<Creative> Creatives;

    // Reads the named settings file; a missing or malformed file or field is logged and keeps
    // the defaults above.
    static AdNetworkSettings Load(const std::string& resourceName = "settings/AdNetwork");
    static AdNetworkSettings FromJson(const nlohmann::json& json, const std::string& origin);
};

}  // namespace AdNetworkSdk
