/*
 * Tests when AdsManager lets an ad through, using simulated frames in place of real waiting. Start
 * builds the network, settings, services, kit and manager in that order and records the manager's
 * ad statuses in seen_. Tests then advance time with Seconds, ask for an ad, and check both how
 * often the callback ran and which statuses arrived. A caller's callback must run exactly once
 * whether the ad is shown, declined or missing; just its timing differs.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/flow/Services.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/ui/VideoNotReadyToast.h"
#include "kit/ads/AdsKit.h"
#include "kit/ads/sdk/BannerStrip.h"
#include "tests/kit/ads/AdsFixture.h"

namespace {

using TremoGameKit::Ads::AdsKit;
using TremoGameKit::Ads::RewardedAdStatus;

// The policy over the real kit and network: loads take 5 frames, an interstitial may close
// after 10.
class AdsManagerTest : public AdsTest {
protected:
    // A fill rate of 1 lets the requests in these tests find ads and 0 leaves them with none. A
    // negative wait keeps the interstitial gate open. The settings are filled in before the
    // manager is created, so it cannot wake with default values.
    void Start(bool adsEnabled, float waitSeconds, float fillRate = 1.0f) {
        StartNetwork(Network(fillRate));
        auto settings = std::make_shared<GameSettings>();
        settings->AdsEnabled = adsEnabled;
        settings->AdsInterstitialWaitTime = waitSeconds;
        GameObject::Create("Services")
            ->AddComponent<Services>(settings, std::make_shared<LevelSettings>(), std::make_shared<DebugSettings>());
        kit = GameObject::Create("AdsKit")->AddComponent<AdsKit>();
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // Subscribed before the first frame runs, so early statuses are kept. An entry reads
        // "format placement status", with the close result appended when there is one, as in
        // "rewarded continue AdClosed ClosedWithReward".
        ads->AdStatusSubject().Subscribe([this](const AdsManager::AdStatusSeen& seen) {
            seen_.push_back(seen.format + " " + seen.placement + " " + seen.status + (seen.closed.empty() ? "" : " " + seen.closed));
        });
        // Every unit has had its chance to load.
        FramesUntil([this] { return kit->GetRewardedAds() != nullptr; });
        // Twice the 5 frames a load takes.
        Frames(10);
    }
    // Runs the frames of `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    AdsKit* kit = nullptr;
    AdsManager* ads = nullptr;
    Names seen_;
};

TEST_F(AdsManagerTest, SuppressedAdsShowNoInterstitialOrBannerButRewardedVideosStillPlay) {
    // The wait is 0, so the spacing rule cannot be what holds the interstitial back; the disabled
    // setting has to be.
    Start(false, 0.0f);
    Seconds(1.0f);
    int called = 0;
    ads->ShowInterstitial("level_failed", [&] { ++called; });
    ads->ShowBanner();
    Seconds(1.0f);
    // The caller still gets its callback, since the game's flow continues from there.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<AdNetworkSdk::BannerStrip>().empty());
    auto stream = ads->ShowRewardedVideo(RewardedAdUnitId::CONTINUE, "continue");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(WatchAndClose());
    // The statuses arrive over several frames, so the list is compared once the closing one is in.
    // An exact match also shows that the suppressed interstitial and banner reported nothing.
    ASSERT_TRUE(FramesUntil([this] { return !seen_.empty() && seen_.back().find("AdClosed") != std::string::npos; }));
    EXPECT_EQ(seen_, (Names{"rewarded continue AdOpening", "rewarded continue AdRecordImpression",
                            "rewarded continue PaidEvent", "rewarded continue AdClosed ClosedWithReward"}));
}

TEST_F(AdsManagerTest, InterstitialsAreSpacedByTheWaitOfGameTime) {
    LogCapture log;
    Start(true, 30.0f);
    Seconds(29.0f);  // with the frames Start ran, just under 30 s since the manager woke
    int called = 0;
    ads->ShowInterstitial("level_failed", [&] { ++called; });
    EXPECT_EQ(called, 1);  // too soon: declined at once
    EXPECT_EQ(Overlay(), nullptr);
    Seconds(1.2f);
    // The line is logged when the gate opens. Reaching it 30.2 s in shows that the declined
    // request did not restart the wait.
    EXPECT_EQ(log.Count("Interstitial!"), 1);

    ads->ShowInterstitial("level_restarted", [&] { ++called; });
    // Here an ad is shown, so the callback is held until it has been closed.
    EXPECT_EQ(called, 1);  // waits for the ad
    ASSERT_TRUE(WatchAndClose());
    ASSERT_TRUE(FramesUntil([&] { return called == 2; }));
    // The ad's own seconds stood still; ten seconds of play later the gate still says no and is
    // not restarted by asking, so it opens 30 s after the shown request.
    Seconds(10.0f);
    ads->ShowInterstitial("level_failed", [&] { ++called; });
    EXPECT_EQ(called, 3);
    Seconds(19.8f);
    // 10 + 19.8 = 29.8 s of play since the shown request, just short of the 30; the next 0.4 s
    // pass it.
    EXPECT_FALSE(ads->ReadyToShowInterstitial());
    Seconds(0.4f);
    EXPECT_TRUE(ads->ReadyToShowInterstitial());
    EXPECT_EQ(log.Count("Interstitial!"), 2);
    // The two declined level_failed requests leave no status; just the shown ad does.
    EXPECT_EQ(seen_, (Names{"interstitial level_restarted AdOpening", "interstitial level_restarted AdRecordImpression",
                            "interstitial level_restarted PaidEvent", "interstitial level_restarted AdClosed"}));
}

TEST_F(AdsManagerTest, ARequestThatFindsNoAdGoesOnAtOnceAndRestartsTheWait) {
    Start(true, 1.0f, 0.0f);
    // The gate must be open first, so that the missing ad and not the wait decides the outcome.
    Seconds(1.1f);
    int called = 0;
    ads->ShowInterstitial("level_failed", [&] { ++called; });
    EXPECT_EQ(called, 1);  // before ShowInterstitial returned
    // A failed attempt uses up the wait just as a shown ad does, so the next request has to wait
    // the full second again.
    EXPECT_FALSE(ads->ReadyToShowInterstitial());
    EXPECT_EQ(seen_, Names{"interstitial level_failed AdNotReady"});
    // No video either: nothing to subscribe to, and the screens are told.
    Names notReady;
    ads->VideoNotReadySubject().Subscribe([&](const std::string& placement) { notReady.push_back(placement); });
    EXPECT_EQ(ads->ShowRewardedVideo(RewardedAdUnitId::CONTINUE, "continue"), nullptr);
    EXPECT_EQ(notReady, Names{"continue"});
    // The missing video is announced through its own subject and adds no ad status.
    EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(AdsManagerTest, APressThatGetsNoVideoShowsTheNoteBriefly) {
    Start(true, 30.0f, 0.0f);
    GameObject* note = GameObject::Create("Note");
    auto* toast = GameObject::Create("Toast")->AddComponent<VideoNotReadyToast>(note);
    Frames(1);
    EXPECT_FALSE(toast->showing());
    EXPECT_EQ(ads->ShowRewardedVideo(RewardedAdUnitId::UPGRADE, "upgrade"), nullptr);
    // No frame has run since the press, so the note must appear within the call itself.
    EXPECT_TRUE(toast->showing());
    Time::Stop(TimeStopReason::Pause);  // it counts real time: a paused game still loses the note
    Seconds(VideoNotReadyToast::ShowSeconds + 0.1f);
    Time::Resume(TimeStopReason::Pause);
    EXPECT_FALSE(toast->showing());
}

// The second request does not queue behind the first or show another ad: its callback runs inside
// the call, while the first one's waits for the close.
TEST_F(AdsManagerTest, ARequestMeetingARunningInterstitialGoesOnAtOnce) {
    Start(true, -1.0f);  // always ready
    Frames(1);
    int first = 0, second = 0;
    ads->ShowInterstitial("level_failed", [&] { ++first; });
    Frames(1);
    ads->ShowInterstitial("level_restarted", [&] { ++second; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(WatchAndClose());
    EXPECT_TRUE(FramesUntil([&] { return first == 1; }));
}

TEST_F(AdsManagerTest, PausedGameTimeHoldsTheWait) {
    Start(true, 1.0f);
    Time::Stop(TimeStopReason::Pause);
    // Five times the wait passes with the game paused and must count for nothing; 1.1 s of running
    // time then opens the gate.
    Seconds(5.0f);
    EXPECT_FALSE(ads->ReadyToShowInterstitial());
    Time::Resume(TimeStopReason::Pause);
    Seconds(1.1f);
    EXPECT_TRUE(ads->ReadyToShowInterstitial());
}

TEST_F(AdsManagerTest, TheBannerShowsAtTheBottomOnceTheKitHasIt) {
    Start(true, 30.0f);
    ads->ShowBanner();
    // The strip appears some frames after the request, and two more are allowed for its statuses.
    // The placement game_start is supplied by the manager, not by this test.
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<AdNetworkSdk::BannerStrip>().empty(); }));
    Frames(2);
    EXPECT_EQ(seen_, (Names{"banner game_start AdLoaded", "banner game_start PaidEvent"}));
    // A visible banner reserves space at the bottom of the screen, and hiding it must give that
    // space back by the next frame.
    EXPECT_GT(Screen::reservedBottom(), 0);
    ads->HideBanner();
    Frames(1);
    EXPECT_EQ(Screen::reservedBottom(), 0);
}

}  // namespace
