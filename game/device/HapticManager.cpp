/*
 * Turns vibration requests into rumble calls and keeps count of how long they last. The Play
 * methods share one course: the player's switch, the overlap check, the rumble or its plain
 * fallback, the counted duration, then the report. Update runs that duration down and advances a
 * looping clip, which counts as playing until StopAllEffects ends it.
 */
#include "game/device/HapticManager.h"

#include <algorithm>

#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/RumbleDevice.h"
#include "game/device/UserSettings.h"

namespace {

struct Preset {
    float low, high, seconds;
};

// Short, distinct taps: impacts differ in weight, notifications in length.
Preset PresetPattern(HapticPresetType type) {
    switch (type) {
        case HapticPresetType::Selection: return {0.0f, 0.35f, 0.03f};
        case HapticPresetType::Success: return {0.3f, 0.6f, 0.25f};
        case HapticPresetType::Warning: return {0.5f, 0.5f, 0.3f};
        case HapticPresetType::Failure: return {0.8f, 0.4f, 0.4f};
        case HapticPresetType::LightImpact: return {0.15f, 0.4f, 0.05f};
        case HapticPresetType::MediumImpact: return {0.35f, 0.6f, 0.08f};
        case HapticPresetType::HeavyImpact: return {0.7f, 0.8f, 0.12f};
        case HapticPresetType::RigidImpact: return {0.2f, 0.9f, 0.04f};
        case HapticPresetType::SoftImpact: return {0.5f, 0.1f, 0.1f};
    }
    // Reached only by a value outside the enum, which gets a short, weak tap.
    return {0.3f, 0.3f, 0.05f};
}

// The plain vibration of a device without patterns: one short buzz of both motors.
constexpr Preset kPlainVibration{1.0f, 1.0f, 0.15f};

}  // namespace

// Negative lengths count as zero, as they do in AdvanceLoop. A result above zero therefore proves
// that at least one step has a real length, which StartLoopEffect relies on.
float HapticClip::Duration() const {
    float total = 0.0f;
    for (const Step& step : steps) total += std::max(0.0f, step.seconds);
    return total;
}

HapticManager::HapticManager(std::unique_ptr<RumbleDevice> device)
    : _device(device ? std::move(device) : RumbleDevice::Controller()) {}

HapticManager::~HapticManager() = default;

float HapticManager::PresetDuration(HapticPresetType presetType) { return PresetPattern(presetType).seconds; }

bool HapticManager::Supported() const { return _device && _device->CanRumble(); }

// A vibration runs in real time: a pause must not hold one open.
void HapticManager::Update() {
    const float frameTime = Time::unscaledDeltaTime();
    _timeToCurrentEffectEnd = std::max(0.0f, _timeToCurrentEffectEnd - frameTime);
    if (_loopingEffectRunning) AdvanceLoop(frameTime);
}

void HapticManager::PlayPreset(HapticPresetType presetType, bool canOverlap) {
    if (!UserSettings::Vibration()) return;
    // A request dropped for overlap is reported as not played, while one stopped by the player's
    // switch above leaves no report.
    if (!canOverlap && IsEffectPlaying()) return ReportRequest("preset", false);
    float duration = DefaultVibrationDuration;
    if (Supported()) {
        const Preset preset = PresetPattern(presetType);
        Rumble(preset.low, preset.high, preset.seconds);
        duration = preset.seconds;
    } else {
        PlainVibration();
    }
    UpdateTimeToCurrentEffectEnd(duration);
    ReportRequest("preset", true);
}

void HapticManager::PlayConstant(float amplitude, float frequency, float duration, bool canOverlap) {
    if (!UserSettings::Vibration()) return;
    if (!canOverlap && IsEffectPlaying()) return ReportRequest("constant", false);
    if (Supported()) {
        // The frequency shares the strength out between the slow and the fast motor.
        const float f = std::clamp(frequency, 0.0f, 1.0f);
        // A bomb explosion, with amplitude 0.7 and frequency 0.2, gives 0.56 to the low motor and
        // 0.14 to the high one.
        Rumble(amplitude * (1.0f - f), amplitude * f, duration);
    } else {
        PlainVibration();
        // The plain vibration has a fixed length, so the caller's duration no longer applies.
        duration = DefaultVibrationDuration;
    }
    UpdateTimeToCurrentEffectEnd(duration);
    ReportRequest("constant", true);
}

void HapticManager::PlayEmphasis(float /*amplitude*/, float /*frequency*/, bool canOverlap) {
    if (!UserSettings::Vibration()) return;
    if (!canOverlap && IsEffectPlaying()) return ReportRequest("emphasis", false);
    float duration = DefaultVibrationDuration;
    if (Supported()) {
        Rumble(0.0f, 1.0f, EmphasisDuration);  // full strength, no low rumble
        duration = EmphasisDuration;
    } else {
        PlainVibration();
    }
    UpdateTimeToCurrentEffectEnd(duration);
    ReportRequest("emphasis", true);
}

void HapticManager::StartLoopEffect(const HapticClip* clip, HapticPresetType fallbackPresetType) {
    if (!UserSettings::Vibration()) return;
    // The duration test also turns away clips that are empty or have only zero-length steps.
    // AdvanceLoop would take a remainder by zero on the first kind and never leave its loop on the
    // second.
    if (!Supported() || !clip || clip->Duration() <= 0.0f) return PlayPreset(fallbackPresetType, false);
    // The loop plays from its own copy, so the caller's clip may change or go away meanwhile.
    _loopClip = *clip;
    // Standing on the last step with no time left makes the AdvanceLoop call below wrap to step 0
    // and play it at once.
    _loopStep = _loopClip.steps.size() - 1;
    _loopStepLeft = 0.0f;
    _loopingEffectRunning = true;
    AdvanceLoop(0.0f);
}

void HapticManager::StopAllEffects() {
    _loopingEffectRunning = false;
    if (_device) _device->StopRumble();
}

void HapticManager::UpdateTimeToCurrentEffectEnd(float effectDuration) {
    // The longer end wins: a 0.03 s selection that overlaps a 0.4 s failure leaves 0.4 s on the
    // count.
    _timeToCurrentEffectEnd = std::max(_timeToCurrentEffectEnd, effectDuration);
}

void HapticManager::AdvanceLoop(float frameTime) {
    _loopStepLeft -= frameTime;
    while (_loopStepLeft <= 0.0f) {
        _loopStep = (_loopStep + 1) % _loopClip.steps.size();
        const HapticClip::Step& step = _loopClip.steps[_loopStep];
        // Adding to the remainder, instead of setting it, carries a late frame over into the next
        // step. With steps of 0.1 s and 0.2 s, a frame of 0.15 s leaves -0.05, and the second step
        // then has 0.15 s to go.
        _loopStepLeft += std::max(0.0f, step.seconds);
        if (step.seconds > 0.0f) Rumble(step.low, step.high, step.seconds);
    }
}

void HapticManager::PlainVibration() { Rumble(kPlainVibration.low, kPlainVibration.high, kPlainVibration.seconds); }

void HapticManager::Rumble(float low, float high, float seconds) {
    // A missing device and a refused rumble both count as unfelt; the steps of a loop pass through
    // here too.
    _lastFelt = _device && _device->Rumble(low, high, seconds);
    if (!_lastFelt) ++_unfeltRequests;
}

void HapticManager::ReportRequest(const char* type, bool played) {
    nlohmann::json line = {{"type", type}, {"played", played}};
    // For a dropped request `_lastFelt` would still describe an earlier one, so the field is left
    // out.
    if (played) line["felt"] = _lastFelt;
    Report::Write("haptic", std::move(line));
}
