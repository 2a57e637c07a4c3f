/*
 * Forwards calls on a handle to the TweenCore behind it, if there still is one. Adopt gives a new
 * core to the TweenManager and keeps only the shared link, so the handle never owns the tween.
 * Settings and queries go straight to core() and also work on a tween inside a sequence. Playback
 * calls go through Controlled, which turns those away.
 */
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

Tween Tween::Adopt(std::unique_ptr<TweenCore> tween) {
    // With no manager the new tween is destroyed on return, and the empty handle ignores later
    // calls.
    TweenManager* manager = TweenManager::Instance();
    if (!manager) return Tween();
    return Tween(manager->Add(std::move(tween)));
}

// A sequence places its nested tweens itself, so pausing or restarting one from outside would
// conflict with it. Null means don't act: silently for an ended tween, with a warning for a nested
// one.
TweenCore* Tween::Controlled(const char* operation) const {
    TweenCore* tween = core();
    if (tween && tween->IsNested()) {
        Debug::LogWarning(fmt::format("Tween {} ignored: the tween is run by its sequence", operation));
        return nullptr;
    }
    return tween;
}

// The core's own answer is needed too, as a handle may still reach a core that is no longer
// active.
bool Tween::IsActive() const { return core() && core()->IsActive(); }
bool Tween::IsPlaying() const { return core() && core()->IsPlaying(); }
bool Tween::IsComplete() const { return core() && core()->IsComplete(); }

// An endless tween's infinity survives the narrowing to float; an ended tween reports 0.
float Tween::Duration(bool includeLoops) const {
    if (!core()) return 0.0f;
    return static_cast<float>(includeLoops ? core()->FullDuration() : core()->duration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core()) return 0.0f;
    return static_cast<float>(includeLoops ? core()->Elapsed() : core()->PositionInLoop());
}

int Tween::CompletedLoops() const { return core() ? core()->CompletedLoops() : 0; }

// NaN stands for no shape value given. A plain number wouldn't suit both families, as the default
// is 1.70158 for Back and 1 for Elastic.
Tween& Tween::SetEase(Ease ease) { return SetEase(ease, std::numeric_limits<float>::quiet_NaN(), 0.0f); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core()) core()->SetEase(ease, overshootOrAmplitude, period);
    return *this;
}

// The lambda holds its own copy of the curve, so the caller's may change or go away afterwards.
Tween& Tween::SetEase(const AnimationCurve& curve) {
    return SetEase(std::function<float(float)>([curve](float t) { return curve.Evaluate(t); }));
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core()) core()->SetEase(std::move(curve));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core()) core()->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core()) core()->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core()) core()->SetRelative(relative);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (core()) core()->SetId(id);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core()) core()->SetId(std::move(id));
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core()) core()->SetIgnoreTimeScale(ignoreTimeScale);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (core()) core()->SetTarget(target);
    return *this;
}

Tween& Tween::SetLink(Object* owner) {
    if (core()) core()->SetLink(owner);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core()) core()->SetAutoKill(autoKill);
    return *this;
}

// Each event has one slot: a second OnStart replaces the first callback instead of adding to it.
// The other On calls work the same way, and on an ended tween the callback is dropped.
Tween& Tween::OnStart(TweenCallback callback) {
    if (core()) core()->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (core()) core()->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (core()) core()->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (core()) core()->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (core()) core()->onKill = std::move(callback);
    return *this;
}

// On a nested tween this only logs; killing the outer sequence's handle is what goes through.
void Tween::Kill(bool complete) {
    if (TweenCore* tween = Controlled("Kill")) tween->Kill(complete);
}

void Tween::Complete() {
    if (TweenCore* tween = Controlled("Complete")) tween->Complete();
}

void Tween::Pause() {
    if (TweenCore* tween = Controlled("Pause")) tween->SetPlaying(false);
}

void Tween::Play() {
    if (TweenCore* tween = Controlled("Play")) tween->SetPlaying(true);
}

// Reads and sets the state on the one core Controlled returned, so the lookup and any warning
// happen once.
void Tween::TogglePause() {
    if (TweenCore* tween = Controlled("TogglePause")) tween->SetPlaying(!tween->IsPlaying());
}

void Tween::Restart() {
    if (TweenCore* tween = Controlled("Restart")) tween->Restart();
}

void Tween::Rewind() {
    if (TweenCore* tween = Controlled("Rewind")) tween->Rewind();
}
