#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "kit/ads/AdsKitSettings.h"
#include "kit/ads/sdk/AdOverlay.h"
#include "kit/ads/sdk/MobileAds.h"
#include "kit/core/ISubject.h"
#include "tests/engine/core/EngineFixture.h"

// The local ad network over a real engine. By default the network counts frames of the
// engine's 0.02 s, so every delay is an exact number of frames: loads take 5, the interstitial
// may close after 10, the video runs 20 and may be closed after 10.
class AdsTest : public EngineTest {
protected:
    static constexpr float kFrame = 0.02f;

    AdsTest() : _mainThread(std::this_thread::get_id()) {
        engine.AddSystem<UiSystem>();  // the overlay draws on a canvas
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
        MainThreadDispatcher::Drain();
        auto units = std::make_unique<TremoGameKit::Ads::AdsKitSettings>();
        for (const char* name : {"upgrade", "continue", "addcolours", "unlockDrawItLevel"})
            units->RewardedVideoUnits.push_back({name, std::string("android/") + name, std::string("ios/") + name});
        TremoGameKit::Ads::AdsKitSettings::Provide(std::move(units));
        LoadScene([](Scene&) {});
    }
    ~AdsTest() override {
        AdNetworkSdk::MobileAds::Shutdown();
        MainThreadDispatcher::Drain();
        TremoGameKit::Ads::AdsKitSettings::Unload();
    }

    static AdNetworkSdk::AdNetworkSettings Network(float fillRate = 1.0f) {
        AdNetworkSdk::AdNetworkSettings settings;
        settings.FillRate = fillRate;
        settings.LoadDelaySeconds = 0.1f;
        settings.InitDelaySeconds = 0.02f;
        settings.InterstitialCloseAfterSeconds = 0.2f;
        settings.RewardedVideoSeconds = 0.4f;
        settings.RewardedCloseAfterSeconds = 0.2f;
        settings.RewardType = "coins";
        settings.RewardAmount = 5.0;
        settings.Creatives = {{"card", "ads/card_melt", "Melt", {}}};
        return settings;
    }
    void StartNetwork(AdNetworkSdk::AdNetworkSettings settings = Network(), bool offline = false, bool realTime = false) {
        std::optional<float> frames;
        if (!realTime) frames = kFrame;
        AdNetworkSdk::MobileAds::Configure({.offline = offline, .frameSeconds = frames, .seed = 7});
        AdNetworkSdk::MobileAds::Initialize(std::move(settings), {});
    }

    // One engine frame; the network then catches up with it (a no-op in real time).
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
            if (auto* network = AdNetworkSdk::AdNetwork::Current()) network->AdvanceFrame();
        }
    }
    // Frames until `done`, at most `limit`; in real time each frame also lets 2 ms pass.
    bool FramesUntil(const std::function<bool()>& done, int limit = 2000, bool realTime = false) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
            if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    static AdNetworkSdk::AdOverlay* Overlay() { return FindObjectOfType<AdNetworkSdk::AdOverlay>(); }
    // The player watches the overlay to the end (or only until it may close) and closes it.
    bool WatchAndClose(bool toTheEnd = true) {
        if (!FramesUntil([] { return Overlay() != nullptr; })) return false;
        if (!FramesUntil([toTheEnd] { return Overlay()->CanClose() && (!toTheEnd || !Overlay()->isVideo() || Overlay()->watched()); }))
            return false;
        Overlay()->Close();
        return true;
    }

    // Every status of a stream, by name, with whether each arrived on the main thread.
    template <class Status>
    struct Recorder {
        std::vector<std::string> names;
        std::vector<Status> statuses;
        bool completed = false;
        bool offMainThread = false;
    };
    template <class Status>
    std::shared_ptr<Recorder<Status>> Record(TremoGameKit::Core::ISubject<Status>& stream) {
        auto recorder = std::make_shared<Recorder<Status>>();
        const auto main = _mainThread;
        stream.Subscribe(
            [recorder, main](const Status& status) {
                recorder->names.push_back(status.Name());
                recorder->statuses.push_back(status);
                if (std::this_thread::get_id() != main) recorder->offMainThread = true;
            },
            [recorder] { recorder->completed = true; });
        return recorder;
    }

    using Names = std::vector<std::string>;

private:
    std::thread::id _mainThread;
};
