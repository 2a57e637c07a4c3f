#pragma once

#include <memory>
#include <vector>

#include "engine/platform/RumbleDevice.h"
#include "kit/core/SingletonComponent.h"

// The haptics library's preset patterns.
enum class HapticPresetType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// A haptic clip: rumble steps played one after another.
struct HapticClip {
    struct Step {
        float low = 0.0f;   // low-frequency motor, 0..1
        float high = 0.0f;  // high-frequency motor, 0..1
        float seconds = 0.1f;
    };
    std::vector<Step> steps;
    float Duration() const;
};

// Vibrations for the whole run, kept from piling up: while one runs (by its counted duration) a
// request that may not overlap is dropped, so the taps of a fast melt thin out to one per
// pattern. With the player's vibration switch off, every request is.
//
// The device is a game controller's rumble. Without one, every request falls back to the plain
// vibration, which counts DefaultVibrationDuration; with nothing to shake at all it is counted
// (`unfeltRequests`) and reported instead of felt.
class HapticManager : public TremoGameKit::Core::SingletonComponent<HapticManager> {
public:
    static constexpr float DefaultVibrationDuration = 1.0f;
    static constexpr float EmphasisDuration = 0.2f;

    explicit HapticManager(std::unique_ptr<RumbleDevice> device = nullptr);
    ~HapticManager() override;

    bool IsEffectPlaying() const { return _timeToCurrentEffectEnd > 0.0f || _loopingEffectRunning; }
    int unfeltRequests() const { return _unfeltRequests; }
    // The length of a preset's pattern.
    static float PresetDuration(HapticPresetType presetType);

    void PlayPreset(HapticPresetType presetType, bool canOverlap);
    void PlayConstant(float amplitude, float frequency, float duration, bool canOverlap);
    void PlayEmphasis(float amplitude, float frequency, bool canOverlap);
    void PlaySeedCollect() { PlayPreset(HapticPresetType::LightImpact, false); }
    void PlayTerraform() { PlayPreset(HapticPresetType::LightImpact, false); }
    void PlayResourceDetached() { PlayPreset(HapticPresetType::LightImpact, false); }
    void PlayBombExplosion() { PlayConstant(0.7f, 0.2f, 1.0f, false); }
    void PlayDefeat() { PlayConstant(0.7f, 0.2f, 1.0f, false); }
    void StartLoopEffect(const HapticClip* clip, HapticPresetType fallbackPresetType);
    void StopAllEffects();
    void UpdateTimeToCurrentEffectEnd(float effectDuration);

    void Update() override;

private:
    // The capability flags: a controller that rumbles plays presets, constants, emphasis and
    // looping clips alike.
    bool Supported() const;
    void PlainVibration();
    void Rumble(float low, float high, float seconds);
    void ReportRequest(const char* type, bool played);
    void AdvanceLoop(float frameTime);

    std::unique_ptr<RumbleDevice> _device;
    float _timeToCurrentEffectEnd = 0.0f;
    bool _loopingEffectRunning = false;
    HapticClip _loopClip;
    size_t _loopStep = 0;
    float _loopStepLeft = 0.0f;
    int _unfeltRequests = 0;
    bool _lastFelt = false;
};
