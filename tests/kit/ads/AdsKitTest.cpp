/*
 * Checks how the ad kit gets its ad units and their identifiers. The kit is created over the local
 * network and has no units until the SDK has answered, so the first test follows that wait frame
 * by frame. The others look at the settings alone: which identifier a platform gets, and which
 * rewarded units the assets name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "kit/ads/AdsKit.h"
#include "tests/kit/ads/AdsFixture.h"

namespace {

using namespace TremoGameKit::Ads;

class AdsKitTest : public AdsTest {
protected:
    // The network is configured and initialized before the component is added, so the kit finds it
    // with the test's settings.
    AdsKit* MakeKit(AdNetworkSdk::AdNetworkSettings settings = Network()) {
        StartNetwork(std::move(settings));
        return GameObject::Create("AdsKit")->AddComponent<AdsKit>();
    }
};

TEST_F(AdsKitTest, UnitsAppearOnceTheSdkAnswersAndTheAsyncGetterWaitsForThem) {
    auto settings = Network();
    settings.Adapters = {{"HouseAds", 1}, {"Sleepy", 0}};
    LogCapture log;
    AdsKit* kit = MakeKit(settings);
    // Requested before any frame has run, so the task has to wait and cannot return the units
    // directly.
    auto rewarded = kit->GetRewardedAdAsync();
    Frames(1);
    EXPECT_EQ(kit->GetRewardedAds(), nullptr);
    EXPECT_FALSE(rewarded.IsCompleted());
    ASSERT_TRUE(FramesUntil([&] { return kit->GetRewardedAds() != nullptr; }));
    // Gives the waiting task a frame to complete after the units have appeared.
    Frames(1);
    ASSERT_TRUE(rewarded.IsCompleted());
    EXPECT_EQ(rewarded.Result(), kit->GetRewardedAds());
    EXPECT_TRUE(kit->GetRewardedAdAsync().IsCompleted());  // afterwards, at once
    EXPECT_TRUE(kit->GetBannerAd() && kit->GetInterstitialAd() && kit->GetInterstitialAdSecondary() &&
                kit->GetRewardedInterstitialAd() && kit->GetAppOpenAd());
    Names names;
    for (const auto& [name, unit] : *kit->GetRewardedAds()) {
        names.push_back(name);
        // The fixture's android/ and ios/ identifiers are not used here; each unit gets the test
        // identifier.
        EXPECT_EQ(unit->unitId(), AdsKitSettings::RewardedVideoTestAdUnit);
    }
    // Iteration is in alphabetical order, not in the order the fixture added the units.
    EXPECT_EQ(names, (Names{"addcolours", "continue", "unlockDrawItLevel", "upgrade"}));
    EXPECT_TRUE(log.Contains("Adapter: HouseAds is initialized."));
    EXPECT_TRUE(log.Contains("Adapter: Sleepy not ready."));
    EXPECT_TRUE(AdNetworkSdk::MobileAds::consent(AdsKit::kConsentPartner));
}

TEST_F(AdsKitTest, TheRunningPlatformChoosesTheIdentifiers) {
    AdsKitSettings settings;
    settings.adMobAndroidBannerAdUnitId = "a/banner";
    settings.adMobIOSBannerAdUnitId = "i/banner";
    settings.adMobAndroidAppOpenAdUnitId = "a/open";
    settings.adMobIOSAppOpenAdUnitId = "i/open";
    // The name appears twice on purpose: the lookup takes the first match, so the second pair must
    // never come out.
    settings.RewardedVideoUnits = {{"upgrade", "a/first", "i/first"}, {"upgrade", "a/second", "i/second"}};
    struct Case {
        RuntimePlatform platform;
        const char* banner;
        const char* appOpen;
        const char* upgrade;
    };
    // A platform that is neither Android nor iPhone gets the test identifiers, even though real
    // ones are set.
    for (const Case& c : {Case{RuntimePlatform::Android, "a/banner", "a/open", "a/first"},
                          Case{RuntimePlatform::IPhonePlayer, "i/banner", "i/open", "i/first"},
                          Case{RuntimePlatform::LinuxPlayer, AdsKitSettings::BannerTestAdUnit,
                               AdsKitSettings::AppOpenTestAdUnitAndroid, AdsKitSettings::RewardedVideoTestAdUnit}}) {
        settings.platform = c.platform;
        EXPECT_EQ(settings.AdMobBannerAdUnitId(), c.banner);
        EXPECT_EQ(settings.AdMobAppOpenAdUnitId(), c.appOpen);
        EXPECT_EQ(settings.AdMobRewardedVideoAdUnitId("upgrade"), c.upgrade);
        // Names are compared with their case, and an unknown name gives nullopt, not a test
        // identifier.
        EXPECT_EQ(settings.AdMobRewardedVideoAdUnitId("Upgrade"), std::nullopt);
    }
}

TEST_F(AdsKitTest, TheShippedSettingsNameTheFourRewardedUnits) {
    // Drops the settings the fixture provided, so that Instance() loads the ones from the assets.
    AdsKitSettings::Unload();
    Names names;
    for (const auto& unit : AdsKitSettings::Instance().RewardedVideoUnits) names.push_back(unit.Id);
    EXPECT_EQ(names, (Names{"upgrade", "continue", "addcolours", "unlockDrawItLevel"}));
}

}  // namespace
