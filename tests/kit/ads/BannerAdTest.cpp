/*
 * Follows a banner from the request through loading and display to its end, on a screen of 1080 by
 * 1920. Each ShowBanner returns a stream of its own for what happens to that banner, while loading
 * is reported on a separate stream. Frames must run between request and check, because the network
 * loads with a delay.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "kit/ads/BannerAd.h"
#include "kit/ads/sdk/BannerStrip.h"
#include "tests/kit/ads/AdsFixture.h"

namespace {

using namespace TremoGameKit::Ads;

class BannerAdTest : public AdsTest {
protected:
    BannerAdTest() {
        Screen::SetSize(1080, 1920);
        StartNetwork();
    }
    ~BannerAdTest() override {
        // Size and reserved band belong to the static Screen, so they would carry over into the
        // next test.
        Screen::SetSize(540, 960);
        Screen::SetReservedBottom(0);
    }
    BannerAd banner;
};

TEST_F(BannerAdTest, ABannerAtTheBottomLoadsAndTheScreenLeavesItsBandFree) {
    // Subscribed before the request, because AdLoading is raised within ShowBanner itself, before
    // any frame runs.
    auto loading = Record(*banner.LoadingStatus());
    auto stream = Record(*banner.ShowBanner(AdSize::BANNER, AdPosition::Bottom, 0));
    EXPECT_EQ(loading->names, Names{"AdLoading"});
    ASSERT_TRUE(FramesUntil([&] { return banner.view()->visible(); }));
    Frames(2);
    EXPECT_EQ(loading->names, (Names{"AdLoading", "AdLoaded"}));
    EXPECT_EQ(stream->names, Names{"PaidEvent"});
    EXPECT_FALSE(stream->completed);
    // 50 dp of a 360 dp wide screen: 150 of 1920 pixels; a camera draws above it.
    EXPECT_EQ(Screen::reservedBottom(), 150);
    Camera camera;
    // y is measured from the bottom: the camera starts at 150 and keeps 1920 - 150 = 1770 pixels.
    EXPECT_FLOAT_EQ(camera.pixelRect().y, 150.0f);
    EXPECT_FLOAT_EQ(camera.pixelRect().height, 1770.0f);

    banner.HideBanner();
    EXPECT_TRUE(stream->completed);
    EXPECT_EQ(Screen::reservedBottom(), 0);
}

TEST_F(BannerAdTest, ASecondRequestReplacesTheFirstBanner) {
    auto first = Record(*banner.ShowBanner(AdSize::BANNER, AdPosition::Bottom, 0));
    ASSERT_TRUE(FramesUntil([&] { return !first->names.empty(); }));
    // Kept here because banner.view() returns the new banner's view after the second request.
    auto firstView = banner.view();
    auto second = Record(*banner.ShowBanner(AdSize::BANNER, AdPosition::Bottom, 0));
    EXPECT_TRUE(first->completed);
    EXPECT_FALSE(firstView->visible());
    Frames(2);  // the old strip is gone before the new one loads
    // A load takes 5 frames, so after 2 neither strip exists.
    EXPECT_EQ(FindObjectsOfType<AdNetworkSdk::BannerStrip>().size(), 0u);
    ASSERT_TRUE(FramesUntil([&] { return !second->names.empty(); }));
    EXPECT_EQ(second->names, Names{"PaidEvent"});
    EXPECT_FALSE(second->completed);
    // The replaced stream receives nothing more, not even the payment of its successor.
    EXPECT_EQ(first->names, Names{"PaidEvent"});
    EXPECT_EQ(FindObjectsOfType<AdNetworkSdk::BannerStrip>().size(), 1u);
}

TEST_F(BannerAdTest, SizesAndPositionsMapToTheSdks) {
    banner.HideBanner();  // nothing shown yet: nothing happens
    EXPECT_EQ(banner.view(), nullptr);
    banner.ShowBanner(AdSize::ADAPTIVE_PORTRAIT, AdPosition::Top, 40);
    // The offset of 40 is taken off the width: 1080 - 40 = 1040.
    EXPECT_EQ(banner.view()->size().adaptiveWidthPixels, 1040);
    EXPECT_EQ(banner.view()->position(), AdNetworkSdk::AdPosition::Top);
    // 9 matches no position, and the banner falls back to the bottom.
    banner.ShowBanner(AdSize::MEDIUM_RECTANGLE, static_cast<AdPosition>(9), 0);
    EXPECT_EQ(banner.view()->position(), AdNetworkSdk::AdPosition::Bottom);
    EXPECT_EQ(banner.view()->size().height, 250);
}

TEST_F(BannerAdTest, TappingTheBannerOpensItsPageAndComingBackClosesTheStream) {
    auto stream = Record(*banner.ShowBanner(AdSize::BANNER, AdPosition::Bottom, 0));
    ASSERT_TRUE(FramesUntil([&] { return banner.view()->visible(); }));
    banner.view()->Tapped();
    // The page is an ad overlay too, so closing it stands for the player coming back.
    ASSERT_TRUE(WatchAndClose());
    ASSERT_TRUE(FramesUntil([&] { return stream->completed; }));
    // AdClosed is the last status, and unlike in the other tests the stream completes without
    // HideBanner or a new request.
    EXPECT_EQ(stream->names, (Names{"PaidEvent", "AdOpening", "AdClosed"}));
    EXPECT_FALSE(stream->offMainThread);
}

}  // namespace
