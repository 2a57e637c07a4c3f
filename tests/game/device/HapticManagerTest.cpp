/*
 * Plays haptic effects on a fake controller and counts the pulses that reach it. The subject is
 * the overlap rule: a request that may not overlap is dropped while an effect is still playing,
 * and the manager works out from elapsed time when that is. Tests therefore alternate requests
 * with runs of 0.02 s frames, placed just before or just after an effect should end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/RumbleDevice.h"
#include "game/device/HapticManager.h"

namespace {

struct Pulse {
    float low, high, seconds;
};

// A controller that records what it was asked to do.
class FakeController final : public RumbleDevice {
public:
    // The manager takes ownership of the controller, so the test sees its calls through this
    // vector, which the fixture holds.
    explicit FakeController(std::vector<Pulse>& pulses, bool connected = true) : _pulses(pulses), _connected(connected) {}
    bool CanRumble() const override { return _connected; }
    bool Rumble(float low, float high, float seconds) override {
        // A disconnected controller records nothing, which is why the test without one expects an
        // empty list.
        if (!_connected) return false;
        _pulses.push_back({low, high, seconds});
        return true;
    }
    void StopRumble() override {}

private:
    std::vector<Pulse>& _pulses;
    bool _connected;
};

class HapticManagerTest : public ::testing::Test {
protected:
    HapticManagerTest() : engine(EngineConfig{.fixedFrameTime = 0.02f}) { Debug::SetConsoleEnabled(false); }
    ~HapticManagerTest() override { Debug::SetConsoleEnabled(true); }

    // The scene callback has run by the time LoadNow() returns, so the pointer it fills in is
    // ready to hand back.
    HapticManager* Make(bool connected) {
        HapticManager* made = nullptr;
        const int index = engine.scenes().Register("Scene", [&](Scene&) {
            made = GameObject::Create("HapticManager")
                       ->AddComponent<HapticManager>(std::make_unique<FakeController>(pulses, connected));
        });
        engine.scenes().LoadNow(index);
        return made;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }

    Engine engine;
    std::vector<Pulse> pulses;
};

TEST_F(HapticManagerTest, ASecondTapInTheSameFrameIsDropped_TheNextPatternPlaysOnceTheFirstEnds) {
    HapticManager* haptics = Make(true);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].seconds, HapticManager::PresetDuration(HapticPresetType::LightImpact));
    Frames(3);  // 0.06 s: the 0.05 s tap is over
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    EXPECT_EQ(pulses.size(), 2u);
    // An overlapping request always plays.
    haptics->PlayPreset(HapticPresetType::HeavyImpact, true);
    EXPECT_EQ(pulses.size(), 3u);
}

TEST_F(HapticManagerTest, TheDefeatRumblesForItsSecondAndBlocksTapsMeanwhile) {
    HapticManager* haptics = Make(true);
    haptics->PlayDefeat();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].seconds, 1.0f);
    EXPECT_GT(pulses[0].low, pulses[0].high);  // a low frequency is mostly the slow motor
    // 40 frames are 0.8 s, still inside the one-second rumble, so the tap is dropped. The 11
    // frames further down bring it to 1.02 s, and the next tap plays.
    Frames(40);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    EXPECT_EQ(pulses.size(), 1u);
    Frames(11);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    EXPECT_EQ(pulses.size(), 2u);
}

TEST_F(HapticManagerTest, WithoutAControllerEveryRequestCountsAsTheOneSecondPlainVibration) {
    HapticManager* haptics = Make(false);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    EXPECT_EQ(haptics->unfeltRequests(), 1);
    EXPECT_TRUE(haptics->IsEffectPlaying());
    Frames(45);  // 0.9 s
    haptics->PlayConstant(0.7f, 0.2f, 0.1f, false);
    EXPECT_EQ(haptics->unfeltRequests(), 1);  // dropped by the overlap rule
    // 51 frames in total make 1.02 s. The first request was a 0.05 s tap, yet without a controller
    // it holds off others for the full second.
    Frames(6);
    haptics->PlayConstant(0.7f, 0.2f, 0.1f, false);
    EXPECT_EQ(haptics->unfeltRequests(), 2);
    EXPECT_TRUE(pulses.empty());
}

TEST_F(HapticManagerTest, APauseDoesNotHoldAVibrationOpen) {
    HapticManager* haptics = Make(true);
    haptics->PlayPreset(HapticPresetType::Failure, false);
    // With the scale at zero, scaled time stands still, so the effect can end here only if it is
    // measured on real time. The scale is static and is put back at the end for later tests.
    Time::SetTimeScale(0.0f);
    Frames(25);  // 0.5 s of real time
    EXPECT_FALSE(haptics->IsEffectPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(HapticManagerTest, ALoopingClipRepeatsUntilStopped_WithoutAClipTheFallbackPresetPlays) {
    HapticManager* haptics = Make(true);
    haptics->StartLoopEffect(nullptr, HapticPresetType::Selection);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].seconds, HapticManager::PresetDuration(HapticPresetType::Selection));
    Frames(5);
    // Drops the fallback's pulses, so that the count below covers the clip alone.
    pulses.clear();
    const HapticClip clip{{{0.2f, 0.2f, 0.1f}, {0.8f, 0.8f, 0.1f}}};
    haptics->StartLoopEffect(&clip, HapticPresetType::Selection);
    Frames(20);  // 0.4 s: two rounds of the clip
    // The steps start at 0, 0.1, 0.2, 0.3 and 0.4 s. The fifth pulse opens the third round.
    EXPECT_EQ(pulses.size(), 5u);
    EXPECT_TRUE(haptics->IsEffectPlaying());
    haptics->StopAllEffects();
    // Another 0.2 s is a whole round of the clip, so a loop that had survived the stop would show
    // up in the count.
    Frames(10);
    EXPECT_EQ(pulses.size(), 5u);
    EXPECT_FALSE(haptics->IsEffectPlaying());
}

}  // namespace
