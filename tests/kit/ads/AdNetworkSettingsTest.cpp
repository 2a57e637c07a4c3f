/*
 * Reads the settings of the ad network from JSON, once with broken fields and once from the file
 * in the assets. Parsing never rejects the whole document: a bad field is logged and the rest is
 * still used.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "kit/ads/sdk/AdNetworkSettings.h"

namespace {

using AdNetworkSdk::AdFormat;
using AdNetworkSdk::AdNetworkSettings;

TEST(AdNetworkSettingsTest, BadFieldsAreLoggedAndKeepTheirDefaults) {
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    // Each entry is wrong in its own way: a rate above 1, a negative delay, text for a number, an
    // unknown format and a creative without a texture. Creative "a" survives with banner alone,
    // while "b" is dropped entirely.
    const auto settings = AdNetworkSettings::FromJson(
        {{"FillRate", 3.0}, {"LoadDelaySeconds", -1}, {"RewardedVideoSeconds", "long"},
         {"Creatives", {{{"Id", "a"}, {"Texture", "ads/a"}, {"Formats", {"banner", "poster"}}}, {{"Id", "b"}}}}},
        "AdNetwork.json");
    EXPECT_EQ(settings.FillRate, 1.0f);
    EXPECT_EQ(settings.LoadDelaySeconds, AdNetworkSettings{}.LoadDelaySeconds);
    EXPECT_EQ(settings.RewardedVideoSeconds, AdNetworkSettings{}.RewardedVideoSeconds);
    ASSERT_EQ(settings.Creatives.size(), 1u);
    EXPECT_EQ(settings.Creatives[0].Formats, std::vector<AdFormat>{AdFormat::Banner});
    for (const char* field : {"\"FillRate\"", "\"LoadDelaySeconds\"", "\"RewardedVideoSeconds\"", "poster", "\"Texture\""})
        EXPECT_TRUE(log.ContainsSubstring(field)) << field;
}

TEST(AdNetworkSettingsTest, TheShippedNetworkHasCreativesForEveryFormat) {
    Debug::SetConsoleEnabled(false);
    std::ifstream file(MELTPAINT_SOURCE_DIR "/assets/settings/AdNetwork.json");
    const auto settings = AdNetworkSettings::FromJson(nlohmann::json::parse(file), "AdNetwork.json");
    LogCapture log;
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        // A creative counts for a format only if its own list names it.
        bool found = false;
        for (const auto& creative : settings.Creatives)
            for (AdFormat each : creative.Formats) found |= each == format;
        EXPECT_TRUE(found) << AdNetworkSdk::AdFormatName(format);
    }
}

}  // namespace
