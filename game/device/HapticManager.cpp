#include "game/device/HapticManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/device/UserSettings.h"

void HapticManager::Update() { _timeToCurrentEffectEnd = std::max(0.0f, _timeToCurrentEffectEnd - Time::deltaTime()); }

void HapticManager::PlayPreset(HapticPresetType /*presetType*/, bool canOverlap) {
    if (!UserSettings::Vibration()) return;
    if (!canOverlap && IsEffectPlaying()) return;
    UpdateTimeToCurrentEffectEnd(DefaultVibrationDuration);
}

void HapticManager::PlayConstant(float /*amplitude*/, float /*frequency*/, float /*duration*/, bool canOverlap) {
    if (!UserSettings::Vibration()) return;
    if (!canOverlap && IsEffectPlaying()) return;
    UpdateTimeToCurrentEffectEnd(DefaultVibrationDuration);
}

void HapticManager::UpdateTimeToCurrentEffectEnd(float effectDuration) {
    _timeToCurrentEffectEnd = std::max(_timeToCurrentEffectEnd, effectDuration);
}
