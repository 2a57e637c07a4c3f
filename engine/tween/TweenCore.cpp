/*
 * Turns elapsed time into positions inside numbered loops and fires the callbacks, while
 * subclasses show each position through ApplySpan. Tick works off a top-level tween's delay and
 * hands the rest to Advance; GotoLocal places a nested one, going forwards through Advance or
 * backwards through Retreat. These share _loop and _pos, and Begin captures the start values
 * before the first position is shown. Complete, Kill(true), Rewind and Restart asked for during a
 * step wait in _pending.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"

namespace {
constexpr double Forever = std::numeric_limits<double>::infinity();
// Frame times are floats: fifty steps of 0.02 s fall short of 1 s by a hair. Closer than this
// to an end counts as there, so a tween ends on the frame its duration says.
constexpr double Snap = 1e-5;
}

TweenCore::TweenCore(double duration)
    : _duration(std::max(0.0, duration)), _link(std::make_shared<TweenLink>(TweenLink{this})) {}

TweenCore::~TweenCore() { _link->core = nullptr; }

// Killing a sequence marks only the sequence, so a nested tween has to ask its parents as well.
bool TweenCore::IsActive() const { return !_killed && (!_parent || _parent->IsActive()); }

bool TweenCore::IsInside(const TweenCore* other) const {
    for (const TweenCore* at = this; at; at = at->_parent)
        if (at == other) return true;
    return false;
}

bool TweenCore::TargetsAlive() const {
    return (!_target || _target->object) && (!_linkedTo || _linkedTo->object);
}

bool TweenCore::HasTarget(const Object* target) const {
    return target && _target && _target->object == target;
}

double TweenCore::FullDuration() const { return _loops < 0 ? Forever : _duration * _loops; }

// A tween looping for ever takes the room of one loop here: delay 0.5 and duration 2 give 6.5 with
// three loops, 2.5 with endless ones.
double TweenCore::Span() const { return _delay + _duration * std::max(1, _loops); }

int TweenCore::CompletedLoops() const { return _complete ? std::max(1, _loops) : _loop; }

bool TweenCore::IsSilent() const { return _silent || (_parent && _parent->IsSilent()); }

void TweenCore::Fire(const TweenCallback& callback) {
    if (callback && !IsSilent()) callback();
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    _ease = ease;
    _curve = nullptr;
    _easeParamSet = overshootOrAmplitude == overshootOrAmplitude;  // NaN: the family's default
    _easeParam = overshootOrAmplitude;
    _easePeriod = period;
}

void TweenCore::SetEase(std::function<float(float)> curve) { _curve = std::move(curve); }

void TweenCore::SetLoops(int loops, LoopType type) {
    if (_started || _parent) {
        Debug::LogWarning(_started ? "Tween SetLoops ignored: the tween has already started"
                                   : "Tween SetLoops ignored: its place in its sequence is already fixed");
        return;
    }
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
}

void TweenCore::SetDelay(float seconds) {
    if (_started || _parent) {
        Debug::LogWarning(_started ? "Tween SetDelay ignored: the tween has already started"
                                   : "Tween SetDelay ignored: its place in its sequence is already fixed");
        return;
    }
    _delay = _delayLeft = std::max(0.0f, seconds);
}

void TweenCore::SetTarget(Object* target) { _target = target ? target->lifeline() : nullptr; }

void TweenCore::SetLink(Object* link) { _linkedTo = link ? link->lifeline() : nullptr; }

float TweenCore::EaseAt(float progress) const {
    if (_curve) return _curve(std::clamp(progress, 0.0f, 1.0f));
    return _easeParamSet ? Easing::Evaluate(_ease, progress, _easeParam, _easePeriod)
                         : Easing::Evaluate(_ease, progress);
}

void TweenCore::Tick(float scaledDelta, float unscaledDelta) {
    if (_killed || !_playing || _complete || _parent) return;
    if (!TargetsAlive()) {
        Kill();  // its target is gone: it ends quietly, its completion never comes
        return;
    }
    double delta = _ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (_delayLeft > 0.0f) {
        _delayLeft -= static_cast<float>(delta);
        if (_delayLeft > Snap) return;
        // Time left over from the delay is not lost: 0.01 s of delay and a 0.03 s frame give
        // Advance 0.02 s.
        delta = std::max(0.0f, -_delayLeft);
        _delayLeft = 0.0f;
    }
    _inTick = true;
    Advance(delta);
    _inTick = false;
    RunPending();
}

void TweenCore::Begin() {
    _started = true;
    Startup();
    Fire(onStart);
}

// Finishes one loop per pass. With duration 1, three loops, _pos 0.75 and delta 0.5, the first
// pass runs to 1 and fires onStepComplete, then the second shows 0.25 of loop 1 and fires
// onUpdate.
void TweenCore::Advance(double delta) {
    if (!_started) Begin();
    while (!_killed) {
        const double room = _duration - _pos;
        if (delta + Snap < room || IsLastLoop() || _duration <= 0.0) {
            // Loops of zero length use up no time, so it jumps to the last one; an endless one
            // finishes at once instead of spinning here.
            if (_duration <= 0.0 && _loops > 1) _loop = _loops - 1;
            double to = std::min(_duration, _pos + delta);
            if (_duration - to < Snap) to = _duration;
            ApplySpan(_loop, _pos, to);
            _pos = to;
            if (_pos >= _duration && (IsLastLoop() || _duration <= 0.0)) Finish();
            else Fire(onUpdate);
            return;
        }
        ApplySpan(_loop, _pos, _duration);
        _pos = _duration;
        Fire(onStepComplete);
        // Within Snap of the end delta may be smaller than room, and a negative step must not
        // reach the next loop.
        delta = std::max(0.0, delta - room);
        ++_loop;
        _pos = 0.0;
        BeginLoop(_loop);
    }
}

// Mirrors Advance but fires no callbacks itself. Loop 0 stops at its start however large delta is,
// so _loop never goes below zero.
void TweenCore::Retreat(double delta) {
    if (!_started) return;
    _complete = false;
    while (!_killed) {
        if (delta <= _pos || _loop == 0) {
            const double to = std::max(0.0, _pos - delta);
            ApplySpan(_loop, _pos, to);
            _pos = to;
            return;
        }
        ApplySpan(_loop, _pos, 0.0);
        delta -= _pos;
        --_loop;
        _pos = _duration;
        EnterLoopFromEnd(_loop);
    }
}

void TweenCore::GotoElapsed(double elapsed) {
    elapsed = std::clamp(elapsed, 0.0, FullDuration());
    if (!_started) {
        Advance(elapsed);
        return;
    }
    const double now = Elapsed();
    if (elapsed > now) Advance(elapsed - now);
    else if (elapsed < now) Retreat(now - elapsed);
}

void TweenCore::GotoLocal(double local) {
    const double elapsed = local - _delay;
    // Still inside its delay: an unstarted tween stays untouched, so its start values are read
    // only when its time comes.
    if (elapsed < 0.0) {
        if (_started) GotoElapsed(0.0);
        return;
    }
    if (_complete && elapsed >= FullDuration()) return;
    GotoElapsed(elapsed);
}

// _complete is set first so the callbacks see a finished tween. A nested tween is kept, since
// GotoLocal may step back into it. With auto-kill on, a Restart asked for in onComplete finds the
// tween killed and does nothing.
void TweenCore::Finish() {
    _complete = true;
    Fire(onUpdate);
    Fire(onStepComplete);
    Fire(onComplete);
    if (!_parent && _autoKill) Kill();
}

bool TweenCore::Deferred(Pending op) {
    if (!_inTick) return false;
    // Asked from one of its own callbacks: done once the step is over.
    _pending = op;
    return true;
}

void TweenCore::RunPending() {
    // Cleared before the call, because Complete itself ends by running the pending request. There
    // is one slot, so the latest request wins.
    const Pending op = std::exchange(_pending, Pending::None);
    switch (op) {
        case Pending::Complete: Complete(); break;
        case Pending::KillComplete: Kill(true); break;
        case Pending::Rewind: Rewind(); break;
        case Pending::Restart: Restart(); break;
        case Pending::None: break;
    }
}

void TweenCore::Complete() {
    if (_killed || _complete || Deferred(Pending::Complete)) return;
    if (_loops < 0) _loops = _loop + 1;  // looping for ever: this loop is the last
    _delayLeft = 0.0f;
    _inTick = true;
    Advance(Forever);
    _inTick = false;
    RunPending();
}

void TweenCore::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        if (Deferred(Pending::KillComplete)) return;
        Complete();
        // Auto-kill may have done it inside Complete; going on would fire onKill twice.
        if (_killed) return;
    }
    _killed = true;
    _playing = false;
    _link->core = nullptr;
    Fire(onKill);
}

void TweenCore::Rewind() {
    if (_killed || Deferred(Pending::Rewind)) return;
    // _started stays set, so a replay uses the start values first captured and onStart does not
    // fire again.
    if (_started) {
        _silent = true;
        Retreat(Elapsed());
        _silent = false;
    }
    _complete = false;
    _delayLeft = _delay;
    _playing = false;
    Rewound();
}

void TweenCore::Restart() {
    if (_killed || Deferred(Pending::Restart)) return;
    Rewind();
    _playing = true;
}
