/*
 * Runs the full-screen ad units against the fixture's test network, frame by frame, and checks the
 * statuses they report. A unit has two streams: LoadingStatus follows its loads, while each show
 * call returns a stream for that one request. Record subscribes to a stream and keeps names,
 * statuses, completion and whether anything arrived off the main thread. Nothing moves until
 * frames run, so a test loads, shows, lets the overlay close and then waits for the show stream to
 * complete before reading its last status.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "kit/ads/AppOpenAd.h"
#include "kit/ads/InterstitialAd.h"
#include "kit/ads/RewardedAd.h"
#include "kit/ads/RewardedInterstitialAd.h"
#include "tests/kit/ads/AdsFixture.h"

namespace {

using namespace TremoGameKit::Ads;

// The network starts in the constructor, so it is already up when a test body creates its first ad
// unit.
class FullScreenAdsTest : public AdsTest {
protected:
    FullScreenAdsTest() { StartNetwork(); }

    // Works for each unit type that offers LoadingStatus. A late subscriber still receives the
    // latest status, so this also succeeds when the ad had loaded before the call. A failed ASSERT
    // here returns from this helper alone, and the test body carries on.
    template <class Unit>
    void WaitLoaded(Unit& unit) {
        auto loading = Record(*unit.LoadingStatus());
        ASSERT_TRUE(FramesUntil([&] { return !loading->names.empty() && loading->names.back() == "AdLoaded"; }));
    }
};

// Follows one rewarded ad through load, show, reward and reload, checking the clock at each stage.
TEST_F(FullScreenAdsTest, ARewardedVideoWatchedToItsEndPaysOnTheMainThreadWithTimeStoppedMeanwhile) {
    RewardedAd ad("unit/continue");
    auto loading = Record(*ad.LoadingStatus());
    EXPECT_EQ(loading->names, Names{"AdLoading"});
    ASSERT_TRUE(FramesUntil([&] { return ad.IsRewardLoaded(); }));
    // The loop above waits on the ad's own flag, not on the recorder, so one more frame gives the
    // AdLoaded status time to arrive.
    Frames(1);
    EXPECT_EQ(loading->names, (Names{"AdLoading", "AdLoaded"}));

    auto show = Record(*ad.ShowRewardedVideo());
    EXPECT_TRUE(Time::IsStoppedFor(TimeStopReason::FullScreenAd));
    // Sampled after the stop has taken hold, so the same value must still be read once the video
    // has closed.
    const double gameTime = Time::time();
    ASSERT_TRUE(WatchAndClose());
    EXPECT_DOUBLE_EQ(Time::time(), gameTime);  // the game stood still for the whole video
    ASSERT_TRUE(FramesUntil([&] { return show->completed; }));

    EXPECT_EQ(show->names, (Names{"AdOpening", "AdRecordImpression", "PaidEvent", "AdClosed"}));
    // As gives null for a status of another type, hence the check before the reward is read.
    const auto* closed = show->statuses.back().As<RewardedAdStatus::AdClosed>();
    ASSERT_TRUE(closed && closed->Status.IsClosedWithReward());
    EXPECT_EQ(closed->Status.Reward()->Type, "coins");
    EXPECT_EQ(closed->Status.Reward()->Amount, 5.0);
    EXPECT_FALSE(show->offMainThread);
    EXPECT_FALSE(loading->offMainThread);
    // It runs again once the ad is gone, and a new ad is on its way.
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_GT(Time::time(), gameTime);
    // The close starts the next load by itself; no call in this test asks for it.
    EXPECT_EQ(loading->names.back(), "AdLoading");
}

TEST_F(FullScreenAdsTest, AVideoClosedBeforeItsEndClosesWithoutReward) {
    RewardedAd ad("unit/upgrade");
    WaitLoaded(ad);
    auto show = Record(*ad.ShowRewardedVideo());
    // With false the video is closed before its end: the show still completes with AdClosed, but
    // without a reward.
    ASSERT_TRUE(WatchAndClose(false));
    ASSERT_TRUE(FramesUntil([&] { return show->completed; }));
    const auto* closed = show->statuses.back().As<RewardedAdStatus::AdClosed>();
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->Status.IsClosedWithReward());
}

// Covers both refusals: AdNotReady while nothing is loaded, and AdAlreadyRunning while another
// show is open.
TEST_F(FullScreenAdsTest, ShowRequestsThatCannotStartSayWhyAndLeaveTheRunningShowAlone) {
    RewardedAd ad("unit/upgrade");
    auto loading = Record(*ad.LoadingStatus());
    auto early = Record(*ad.ShowRewardedVideo());
    EXPECT_EQ(early->names, Names{"AdNotReady"});
    EXPECT_EQ(loading->names, (Names{"AdLoading", "AdLoading"}));  // the refusal started a load

    ASSERT_TRUE(FramesUntil([&] { return ad.IsRewardLoaded(); }));
    // The stream is kept in a variable because the test subscribes to it a second time after the
    // show has ended.
    auto firstStream = ad.ShowRewardedVideo();
    auto first = Record(*firstStream);
    Frames(1);
    auto second = Record(*ad.ShowRewardedVideo());
    EXPECT_EQ(second->names, Names{"AdAlreadyRunning"});
    ASSERT_TRUE(WatchAndClose());
    ASSERT_TRUE(FramesUntil([&] { return first->completed; }));
    EXPECT_EQ(first->names.back(), "AdClosed");
    // Refusals hold their one status for late subscribers and never complete; a finished show
    // replays its close once.
    EXPECT_FALSE(early->completed || second->completed);
    // The first recorder saw the whole show, but a new subscriber to the finished stream gets the
    // closing status alone.
    EXPECT_EQ(Record(*firstStream)->names, Names{"AdClosed"});
}

TEST_F(FullScreenAdsTest, AnInterstitialClosesOnlyOnceAllowedAndThenReloads) {
    InterstitialAd ad;
    WaitLoaded(ad);
    auto show = Record(*ad.ShowInterstitial());
    ASSERT_TRUE(FramesUntil([] { return Overlay() != nullptr; }));
    // The show must survive this call: two frames later the overlay is still there and the stream
    // is still open.
    Overlay()->Close();  // too early: ignored
    Frames(2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(show->completed);
    ASSERT_TRUE(WatchAndClose());
    ASSERT_TRUE(FramesUntil([&] { return show->completed; }));
    EXPECT_EQ(show->names, (Names{"AdOpening", "AdRecordImpression", "PaidEvent", "AdClosed"}));
    EXPECT_FALSE(show->offMainThread);
    EXPECT_FALSE(ad.IsIntersLoaded());  // the next one is loading
    EXPECT_TRUE(FramesUntil([&] { return ad.IsIntersLoaded(); }));
}

// The same four statuses as for a rewarded video, with the reward carried by the closing status.
TEST_F(FullScreenAdsTest, ARewardedInterstitialPaysThroughItsShowCallback) {
    RewardedInterstitialAd ad;
    WaitLoaded(ad);
    auto show = Record(*ad.ShowRewardedInterstitial());
    ASSERT_TRUE(WatchAndClose());
    ASSERT_TRUE(FramesUntil([&] { return show->completed; }));
    EXPECT_EQ(show->names, (Names{"AdOpening", "AdRecordImpression", "PaidEvent", "AdClosed"}));
    EXPECT_TRUE(show->statuses.back().As<RewardedInterstitialAdStatus::AdClosed>()->Status.IsClosedWithReward());
}

TEST_F(FullScreenAdsTest, AnAppOpenAdLoadedFourHoursAgoIsNotShown) {
    auto now = std::chrono::system_clock::now();
    // The ad reads its time through this callback, which captures now by reference. Moving now
    // forward therefore ages the loaded ad without any waiting.
    AppOpenAd ad([&now] { return now; });
    WaitLoaded(ad);
    now += std::chrono::hours(3) + std::chrono::minutes(59);
    EXPECT_TRUE(ad.IsAdAvailable());
    // At 3 h 59 min the ad was still available. This minute brings its age to exactly 4 h, which
    // already counts as too old.
    now += std::chrono::minutes(1);
    EXPECT_FALSE(ad.IsAdAvailable());
    auto loading = Record(*ad.LoadingStatus());
    EXPECT_EQ(Record(*ad.ShowAppOpenAd())->names, Names{"AdNotReady"});
    // AdLoaded is the last status, replayed to the new subscriber although the ad has expired;
    // AdLoading comes from the load that the refused show started.
    EXPECT_EQ(loading->names, (Names{"AdLoaded", "AdLoading"}));
    EXPECT_EQ(Overlay(), nullptr);
}

// Offline every load fails with the network's "no connection" error. The unit asks again after
// 1 s, 2 s, 4 s, ...: not every frame.
class OfflineAdsTest : public AdsTest {
protected:
    OfflineAdsTest() { StartNetwork(Network(), true); }
};

TEST_F(OfflineAdsTest, FailedLoadsComeBackAfterADoublingWaitInTheirOrder) {
    InterstitialAd interstitial;
    RewardedAd rewarded("unit/continue");
    auto loading = Record(*interstitial.LoadingStatus());
    auto rewardedLoading = Record(*rewarded.LoadingStatus());
    // At 0.02 s a frame, 450 frames make 9 s. Each attempt takes about 0.1 s to fail, and then
    // waits of 1, 2 and 4 s follow. The next wait is 8 s, so a fifth load would come after 15 s,
    // outside this run.
    Frames(450);  // 9 s: loads at 0, 1.1, 3.2, 7.3 s
    EXPECT_EQ(loading->names, (Names{"AdLoading", "AdFailedToLoad", "AdLoading", "AdFailedToLoad", "AdLoading",
                                     "AdFailedToLoad", "AdLoading", "AdFailedToLoad"}));
    EXPECT_EQ(rewardedLoading->names, loading->names);
    // Index 1 is the first failure, straight after the first AdLoading.
    const auto* failed = loading->statuses[1].As<AdLoadingStatus::AdFailedToLoad>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Error.Code(), AdNetworkSdk::NetworkError);
    EXPECT_EQ(failed->Error.Message(), "Network error: no connection.");
    EXPECT_FALSE(failed->Error.ResponseId().empty());
}

// The reward reaches the main thread whichever side of the close it lands on, as long as it
// lands within the close wait; this runs on real time so the SDK's thread and the main thread
// really overlap (the ads tests also run under ThreadSanitizer).
struct LateReward {
    float delaySeconds;
    bool rewarded;
};

// Unlike the fixtures above, this one does not start the network itself, because each case must
// first put its own report delay into the settings.
class LateRewardTest : public AdsTest, public ::testing::WithParamInterface<LateReward> {};

TEST_P(LateRewardTest, ARewardReportedAfterTheCloseCountsOnlyWithinTheWait) {
    auto settings = Network();
    settings.RewardReportDelaySeconds = GetParam().delaySeconds;
    StartNetwork(settings, false, true);
    RewardedAd ad("unit/continue");
    ASSERT_TRUE(FramesUntil([&] { return ad.IsRewardLoaded(); }, 2000, true));
    auto show = Record(*ad.ShowRewardedVideo());
    // Overlay is null until the ad has opened, so it is tested before watched is asked.
    ASSERT_TRUE(FramesUntil([] { return Overlay() && Overlay()->watched(); }, 2000, true));
    Overlay()->Close();  // at once: the reward is still on its way
    ASSERT_TRUE(FramesUntil([&] { return show->completed; }, 2000, true));
    const auto* closed = show->statuses.back().As<RewardedAdStatus::AdClosed>();
    ASSERT_TRUE(closed);
    // The show completes in each case; the delay decides whether the reward is counted.
    EXPECT_EQ(closed->Status.IsClosedWithReward(), GetParam().rewarded);
    EXPECT_FALSE(show->offMainThread);
}

// Delays of 0 and 0.2 s fall within the close wait and 0.6 s falls outside it, so the wait must
// end between 0.2 and 0.6 s. Changing that wait means choosing these values again.
INSTANTIATE_TEST_SUITE_P(Delays, LateRewardTest,
                         ::testing::Values(LateReward{0.0f, true}, LateReward{0.2f, true}, LateReward{0.6f, false}));

}  // namespace
