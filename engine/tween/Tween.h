#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/tween/TweenerCore.h"

class Object;

// A weak handle on a tween run by the TweenManager. Copies share the tween. Once the tween has
// ended (completed and auto-killed, killed, or its target destroyed) the handle is inactive and
// every call on it does nothing, so a field may hold it for as long as it likes.
//
// A tween runs in the frame "with the routines": after Update, before LateUpdate. It captures
// its start value when it first runs (after its delay), so a tween made now and started later
// begins from wherever the property is by then.
//
// Defaults: ease OutQuad (sequences: Linear), one loop, no delay, scaled time, auto-kill on.
class Tween {
public:
    Tween() = default;

    // Tweens any value from its current one (read by `getter` when the tween starts) to `end`.
    // The getter's type is the tween's: `end` converts to it, so a literal 1 ends a float tween.
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static Tween To(G getter, S setter, std::type_identity_t<T> end, float duration) {
        return Adopt(std::make_unique<TweenerCore<T>>(typename TweenerCore<T>::Getter(std::move(getter)),
                                                      typename TweenerCore<T>::Setter(std::move(setter)),
                                                      std::move(end), duration));
    }

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // infinity when looping for ever
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    // Back's overshoot, or Elastic's amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Tween& SetEase(const AnimationCurve& curve);     // the curve over time 0..1
    Tween& SetEase(std::function<float(float)> curve);
    // `loops` -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // true: runs on unscaled time, ignoring Time::timeScale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Tweens::Kill(target) finds the tween by it; the tween also ends, quietly, when it dies.
    Tween& SetTarget(Object* target);
    // Ends the tween, quietly, when `owner` dies; no lookup by it.
    Tween& SetLink(Object* owner);
    // Off: a completed tween stays to be restarted or rewound, until killed.
    Tween& SetAutoKill(bool autoKill = true);

    // OnStart once, when it first runs; OnUpdate every step; OnStepComplete at the end of every
    // loop; OnComplete at the end of the last; OnKill when it goes, for whatever reason.
    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // A tween inside a sequence is run by it: these calls are refused on it.
    void Kill(bool complete = false);
    void Complete();   // looping for ever: ends at the end of the current loop
    void Pause();
    void Play();
    void TogglePause();
    void Restart();
    void Rewind();     // back to the start values, paused

    bool operator==(const Tween& other) const { return core() == other.core(); }

    // Hands a new tween to the running engine's manager; inactive when no engine runs.
    static Tween Adopt(std::unique_ptr<TweenCore> tween);

protected:
    explicit Tween(std::shared_ptr<TweenLink> link) : _link(std::move(link)) {}
    TweenCore* core() const { return _link ? _link->core : nullptr; }
    TweenCore* Controlled(const char* operation) const;

    std::shared_ptr<TweenLink> _link;

    friend class Sequence;
};
