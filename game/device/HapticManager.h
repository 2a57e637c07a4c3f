#pragma once

#include "kit/core/SingletonComponent.h"

// The haptics library's preset patterns.
enum class HapticPresetType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// Vibrations for the whole run, kept from piling up: while one runs (by its counted duration) a
// request that may not overlap is dropped.
//
// No haptics device exists yet, so every request counts as the plain vibration of
// DefaultVibrationDuration and nothing is felt.
class HapticManager : public TremoGameKit::Core::SingletonComponent<HapticManager> {
public:
    static constexpr float DefaultVibrationDuration = 1.0f;
    static constexpr float EmphasisDuration = 0.2f;

    bool IsEffectPlaying() const { return _timeToCurrentEffectEnd > 0.0f || _loopingEffectRunning; }

    void PlayPreset(HapticPresetType presetType, bool canOverlap);
    void PlayConstant(float amplitude, float frequency, float duration, bool canOverlap);
    void UpdateTimeToCurrentEffectEnd(float effectDuration);

    // The DrawIt character starts collecting / pays into a floor tile.
    void PlaySeedCollect() { PlayPreset(HapticPresetType::LightImpact, false); }
    void PlayTerraform() { PlayPreset(HapticPresetType::LightImpact, false); }

    void Update() override;

private:
    float _timeToCurrentEffectEnd = 0.0f;
    bool _loopingEffectRunning = false;
};
