#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

// Internals of the tweening library: the clock shared by value tweens, sequences and delayed
// calls. Game code holds the weak handles of Tween.h and Sequence.h, never these.

enum class LoopType : uint8_t {
    Restart,      // every loop runs from the start to the end
    Yoyo,         // odd loops run back from the end to the start
    Incremental,  // every loop continues from where the previous one ended
};

using TweenCallback = std::function<void()>;
using TweenId = std::variant<std::monostate, int, std::string>;

class TweenCore;
class SequenceCore;

// What handles see; the core clears it when the tween is killed or freed.
struct TweenLink {
    TweenCore* core = nullptr;
};

class TweenCore {
public:
    explicit TweenCore(double duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // The manager's step: one frame of scaled or unscaled time.
    void Tick(float scaledDelta, float unscaledDelta);
    // Jumps to the end (of the current loop when looping for ever) and fires the completion.
    void Complete();
    void Kill(bool complete = false);
    void Rewind();   // back to the start values, paused, its delay to run again
    void Restart();  // Rewind, then play
    void SetPlaying(bool playing) { _playing = playing; }

    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsInside(const TweenCore* other) const;  // is `other` or nested in it
    bool HasStarted() const { return _started; }
    bool TargetsAlive() const;
    bool HasTarget(const Object* target) const;
    bool HasId(const TweenId& id) const { return _id.index() != 0 && _id == id; }

    double duration() const { return _duration; }
    double FullDuration() const;  // all loops; infinite when looping for ever
    double Span() const;          // delay + all loops: its length inside a sequence
    double Elapsed() const { return _loop * _duration + _pos; }
    double PositionInLoop() const { return _pos; }
    int CompletedLoops() const;
    float delay() const { return _delay; }

    // Settings, written through the handles.
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetEase(std::function<float(float)> curve);
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetRelative(bool relative) { _relative = relative; }
    void SetId(TweenId id) { _id = std::move(id); }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetTarget(Object* target);
    void SetLink(Object* link);

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    std::shared_ptr<TweenLink> link() const { return _link; }

protected:
    friend class SequenceCore;

    // Captures the start values; runs when the tween is first reached (after its delay).
    virtual void Startup() {}
    // Shows the tween between two positions inside loop `loop` (0..duration, as if running
    // forwards); Yoyo and easing are the subclass's to apply.
    virtual void ApplySpan(int loop, double from, double to) = 0;
    // A new loop begins going forwards / a loop is entered from its end going backwards.
    virtual void BeginLoop(int /*loop*/) {}
    virtual void EnterLoopFromEnd(int /*loop*/) {}
    virtual void Rewound() {}

    float EaseAt(float progress) const;
    bool Backwards(int loop) const { return _loopType == LoopType::Yoyo && loop % 2 == 1; }
    bool IsSilent() const;
    void Fire(const TweenCallback& callback);
    bool relative() const { return _relative; }
    LoopType loopType() const { return _loopType; }

    double _duration;

private:
    enum class Pending : uint8_t { None, Complete, KillComplete, Rewind, Restart };

    void Advance(double delta);
    void Retreat(double delta);
    void GotoElapsed(double elapsed);
    void GotoLocal(double local);  // inside a sequence: `local` counts its delay too
    void Begin();
    void Finish();
    bool Deferred(Pending op);
    void RunPending();
    bool IsLastLoop() const { return _loops >= 0 && _loop >= _loops - 1; }

    std::shared_ptr<TweenLink> _link;
    LifelinePtr _target;  // Kill(target) finds it; it also ends with it
    LifelinePtr _linkedTo;
    std::function<float(float)> _curve;
    TweenId _id;
    SequenceCore* _parent = nullptr;
    double _pos = 0.0;   // position inside the current loop
    float _delay = 0.0f;
    float _delayLeft = 0.0f;
    float _easeParam = Easing::DefaultOvershoot;
    float _easePeriod = 0.0f;
    int _loops = 1;      // -1: for ever
    int _loop = 0;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    Pending _pending = Pending::None;
    bool _easeParamSet = false;
    bool _relative = false;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _inTick = false;
    bool _silent = false;
};
